#pragma once
// The MRI scanner. Its bed clip `personContainer` carries the sliding `bed`
// (frame 1 out, sliding in to frame 121, in; frames 150 to the last sliding
// out), whose `container` holds the patient; the screen `viewUI` plays in
// step with it. A character dropped on the bed while it is out lies at
// (-23, 219) in the bed's holder, pushing the one before by (50, 50); the
// buttons move the bed: `leftBtn` takes an aboard patient in (from frame 1),
// `rightBtn` brings it out (from frame 121). From the bed's start until it is
// out again the scanner is busy: it takes nobody and its patient cannot be
// picked up. A bed standing in with nobody left aboard (a place's record took
// the patient away) slides out by itself.
#include <memory>

#include "game/ui/base/OccupantHolder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::shoushushi {

class HeCiGongZhenMachine : public base::OccupantHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.HeCiGongZhenMachine";
    static constexpr int BED_OUT = 1;
    static constexpr int BED_IN = 121;
    static constexpr int SLIDE_OUT = 150;
    static constexpr rt::Point SPOT{-23, 219};
    static constexpr rt::Point EVICTION{50, 50};
    static constexpr const char* SOUND = "FX_MACHINE_MOVE";

    HeCiGongZhenMachine();
    ~HeCiGongZhenMachine() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool isRunning() const { return running_; }
    // The patient's holder on the bed; null without the drawn parts.
    rt::DisplayObjectContainer* bedHolder() const;
    rt::MovieClip* bedClip() const { return bedClip_.get(); }
    rt::MovieClip* screen() const { return screen_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    bool hasPatient() const;
    void onLeftDown(rt::Event& event);
    void onRightDown(rt::Event& event);
    void slideOut();
    void onBedOut();
    void onBedIn();
    void onLastFrame();
    void onTick(const rt::RecordPtr& tick);
    void watch(bool on);
    void setTouchable(bool on);

    std::shared_ptr<rt::MovieClip> bedClip_;
    std::shared_ptr<rt::MovieClip> screen_;
    bool running_ = false;
    bool watching_ = false;
};

}  // namespace hospital::ui::shoushushi
