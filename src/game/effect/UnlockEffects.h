#pragma once
// The effects of the ambulance game: a twinkle of tinted dots over the slot
// whose part comes next (UnlockAni), a burst of ten stars where a part was
// fitted (UnlockStars) and the celebration clip of the finished ambulance
// (Celebrite). Each takes itself off the display tree when it ends.
#include <vector>

#include "game/core/Listener.h"
#include "runtime/base/geom.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/container.h"

namespace hospital::effect {

class UnlockAni : public rt::Sprite {
public:
    static constexpr const char* DOT = "TPL_DOT_FLY";
    static constexpr double DOTS_PER_AREA = 3.0 / 4800;
    static constexpr double LIFE_MS = 2000;

    // rect: the area to fill, in the parent's coordinates. Starts when added to the stage.
    explicit UnlockAni(rt::Rect rect);
    ~UnlockAni() override;

    rt::Rect rect;
    double times = 0;
    bool isOver = false;

private:
    void onAdded(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void place(rt::DisplayObject& dot) const;

    bool started_ = false;
    bool ticking_ = false;
};

class UnlockStars : public rt::Sprite {
public:
    static constexpr const char* STAR = "TPL_FLY_STAR";
    static constexpr int STARS = 10;
    static constexpr double LIFE_MS = 1000;
    static constexpr double STEP_PX = 10;
    static constexpr double TURN_DEG = 5;

    UnlockStars();
    ~UnlockStars() override;

    double times = 0;
    std::vector<rt::Point> speeds;  // each star's direction, in child order

private:
    void onTick(const rt::RecordPtr& tick);

    std::vector<rt::NodePtr> stars_;
    bool ticking_ = false;
};

// The celebration clip: plays once and at its last frame stops and leaves.
class Celebrite : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "effect.Celebrite";
    static constexpr const char* TEMPLATE = "TPL_CELEBRITE";
    static constexpr int LAST_FRAME = 47;

    void onConstructed() override;
};

// Adds the effect each of the ambulance's three events asks for on top of
// `view` (floor 1's view), where the events bubble through.
void showUnlockEffect(rt::DisplayObjectContainer& view, const rt::Event& event);

void registerClasses();

}  // namespace hospital::effect
