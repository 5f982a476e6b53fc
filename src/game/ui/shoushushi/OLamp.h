#pragma once
// A surgical lamp of the operating room: a circular drag around the lamp's
// place turns it (a full circle of the finger, one turn of the lamp); a quick
// tap (under 200 ms, moving under 50 px) also switches its light `lampView`.
// It follows one pointer at a time.
#include <cstdint>
#include <optional>

#include "game/ui/base/StageFollow.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::shoushushi {

class OLamp : public rt::MovieClip {
public:
    static constexpr std::uint32_t TAP_MS = 200;
    static constexpr double TAP_SLOP = 50;

    struct TouchInfo {
        int id;
        rt::Point pt;     // the press, in the parent's coordinates
        double angle;     // the finger's last angle around the lamp, radians
        double rotation;  // the lamp's rotation at the press
        std::uint32_t stamp;
    };

    ~OLamp() override;
    void onConstructed() override;

    const std::optional<TouchInfo>& touchInfo() const { return touchInfo_; }

private:
    void onDown(rt::Event& event);
    void onMove(rt::Event& event);
    void onStop(rt::Event& event);
    rt::Point inParent(const rt::Event& event) const;
    double angleOf(rt::Point p) const;

    std::shared_ptr<rt::MovieClip> lampView_;
    std::optional<TouchInfo> touchInfo_;
    base::StageFollow follow_;
};

class OLamp1 : public OLamp {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.OLamp1";
};

class OLamp2 : public OLamp {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.OLamp2";
};

}  // namespace hospital::ui::shoushushi
