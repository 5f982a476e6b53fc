#pragma once
// The dentist's lift chair. Holding `btn1` lowers the seat `chair`, holding
// `btn2` raises it, 2 px a frame-clock tick between y -275 and -15, with
// "FX_CHAIR_UP_DOWN" looping while it moves; the release of the finger that
// pressed last (or a bound) stops it. The seated character rides in a holder
// at the seat's y + 63, just below the top-most drawing. A character dropped
// over the seat pushes the one before 100 px to the left and moves to
// (2, -12) in the holder.
#include "game/ui/base/OccupantHolder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::yake {

class TangYi : public base::OccupantHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.TangYi";
    static constexpr double MIN_Y = -275;  // the highest seat
    static constexpr double MAX_Y = -15;   // the lowest
    static constexpr double STEP = 2;      // px a tick
    static constexpr double HOLDER_BELOW_SEAT = 63;
    static constexpr rt::Point SEAT{2, -12};
    static constexpr rt::Point EVICTION{-100, 0};
    static constexpr const char* SOUND = "FX_CHAIR_UP_DOWN";

    TangYi();
    ~TangYi() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite* container() const { return container_.get(); }
    double seatY() const;
    bool isMoving() const { return moving_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onButtonDown(rt::Event& event);
    void onStageUp(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void stopMoving();

    std::shared_ptr<rt::Sprite> container_;
    rt::NodePtr seat_;
    int dir_ = 1;
    int touchId_ = -1;
    bool moving_ = false;
    void stopListening();

    std::weak_ptr<rt::DisplayObject> listeningStage_;
};

}  // namespace hospital::ui::yake
