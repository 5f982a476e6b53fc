#pragma once
// The operating table. A character dropped over its drawn holder `container`
// lies there at once, at the place its skin needs, pushing the one before by
// (50, 50); the six monitors `m1`-`m6` come on and the heart trace and the
// heartbeat loop while the table is on the screen. The patient takes no
// presses and no drops: a press on it turns the monitors off and hands it
// into the child's drag. The drips `diaoShui1`/`diaoShui2` answer their own
// taps.
#include <string>

#include "game/ui/base/OccupantHolder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::shoushushi {

class ShouShuTai : public base::OccupantHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.ShouShuTai";
    static constexpr rt::Point EVICTION{50, 50};
    static constexpr int MONITORS = 6;
    static constexpr const char* TRACE_SOUND = "FX_XIN_DIAN_TU";
    static constexpr const char* HEART_SOUND = "FX_HEART_BEAT";

    // Where a character of `skin` lies in the holder.
    static rt::Point lyingPlace(int skin);
    // The keys of the two loops.
    static std::string traceKey();
    static std::string heartKey();

    ShouShuTai();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::MovieClip* holder() const { return holder_.get(); }
    bool monitorsOn() const { return on_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void onPressedOut(rt::DisplayObject& occupant) override;

private:
    void setMonitors(bool on);

    std::shared_ptr<rt::MovieClip> holder_;
    bool on_ = false;
};

}  // namespace hospital::ui::shoushushi
