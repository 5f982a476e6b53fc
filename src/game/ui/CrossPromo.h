#pragma once
// The heads-up bar above the screens: corner buttons anchored to the screen
// edges. In start mode it shows the WeChat button, in game mode the map
// button on a floor and the back button in a room. No promotion pictures
// arrive on this machine, so it holds no promotion tiles.
#include <memory>
#include <vector>

#include "game/controller/AutoResize.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class CrossPromo : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.CrossPromo";

    // The one bar, made hidden.
    static const std::shared_ptr<CrossPromo>& getInstance();

    void onConstructed() override;
    // Game mode (true) or start mode (false); either way the bar becomes visible.
    void setAsGame(bool isGame = true);
    // true: the map button instead of the back button; false: the other way round.
    void showBack(bool flag);
    // true hides the back button, false shows it.
    void hideBack(bool flag);

private:
    void showPart(const char* name, bool visible);

    std::vector<std::unique_ptr<controller::AutoResize>> anchors_;
};

}  // namespace hospital::ui
