#pragma once
// The treasure map, one for the application, shown over the scene on the game
// screen's effect layer. show(point) grows it from the button's size at the
// point to full size at the middle of the screen (0.5 s); a press on it stops
// there and closes it, and the treasure-map button shows again.
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class TreasureMap : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.TreasureMap";
    static constexpr double START_SCALE = 363.0 / 1329.0;  // the button's size against the map's
    static constexpr double ZOOM_SECONDS = 0.5;

    static std::shared_ptr<TreasureMap> getInstance();

    void onConstructed() override;
    // Called once the map is in its layer; the point is on the stage.
    void show(rt::Point point);
    // Closes a shown map; a map that is not shown is left alone, and so is the button.
    void hide();

private:
    void onDown(rt::Event& event);
    void close();
};

}  // namespace hospital::ui
