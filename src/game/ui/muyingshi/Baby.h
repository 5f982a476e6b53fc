#pragma once
// The baby of the mother-and-baby room: no character, an item the child
// carries about, lays in the cot, the pram or the bath, feeds its bottle and
// taps to make it laugh (four times in five) or cry.
//
// Drawn parts, by place: the first child is the picture `personView`, frames
// 1 to 4 the moods NORMAL, EAT, HAPPY and SAD; the second the wet overlay
// `waterView`, shown on "InWater" and hidden when the baby is picked up. The
// eating, laughing and crying pictures play an animation that raises the
// bubbling "BabyComplete" at its end (BabyMood), and the baby calms down.
// A tap is a press and a release less than TAP_MS apart, the baby moved less
// than TAP_SLOP px on the stage, while it is NORMAL.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/Listener.h"
#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::muyingshi {

class Baby : public base::InteractiveContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.Baby";
    static constexpr const char* BABY_COMPLETE = "BabyComplete";
    static constexpr int NORMAL = 1;
    static constexpr int EAT = 3;
    static constexpr int HAPPY = 4;
    static constexpr int NO = 5;
    static constexpr int SAD = 6;
    static constexpr std::uint32_t TAP_MS = 200;
    static constexpr double TAP_SLOP = 100;
    static constexpr double SAD_CHANCE = 0.2;
    // Where a bottle must reach, in the baby's coordinates.
    static constexpr rt::Rect MOUTH_AREA{-62, -57, 127, 133};

    struct Press {
        std::uint32_t stamp = 0;  // the millisecond clock
        rt::Point pt;             // the baby's stage position then
    };

    Baby();
    ~Baby() override;
    void onConstructed() override;

    int status() const { return status_; }
    void setStatus(int status);
    bool isWet() const;
    const std::optional<Press>& press() const { return press_; }

    // The mood timer nothing starts: at the end of `seconds` of frame-clock time the baby laughs or cries.
    void startMoodTimer(double seconds);

    void handleDrop(const vo::TouchedPointItem& item) override;
    void doAction(const rt::RecordPtr& action) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void onDown(rt::Event& event) override;

private:
    void laughOrCry();
    void onComplete(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void stopMoodTimer();

    std::shared_ptr<rt::MovieClip> personView_;
    rt::NodePtr waterView_;
    int status_ = 0;
    std::optional<Press> press_;
    double times_ = 0;
    bool timing_ = false;
    core::Listener::Callback tick_;
};

// A mood animation of the baby's picture: it stops at its last frame and
// raises the bubbling "BabyComplete" there.
class BabyMood : public rt::MovieClip {
public:
    void onConstructed() override;
};

}  // namespace hospital::ui::muyingshi
