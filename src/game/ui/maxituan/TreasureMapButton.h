#pragma once
// The treasure-map button a scene's artwork places. A press stops at it: it
// plays "FX_CLICK", hides itself and raises the bubbling "PlayAnimation"
// {animation: "TreasureMap", pt: its position on the stage}; the map shows it
// again when it closes.
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::maxituan {

class TreasureMapButton : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.maxituan.TreasureMapButton";
    static constexpr const char* PLAY_ANIMATION = "PlayAnimation";
    static constexpr const char* TREASURE_MAP = "TreasureMap";

    // The button made last, while it lives.
    static std::shared_ptr<TreasureMapButton> instance();

    void onConstructed() override;

private:
    void onDown(rt::Event& event);
    static inline std::weak_ptr<TreasureMapButton> instance_;
};

}  // namespace hospital::ui::maxituan
