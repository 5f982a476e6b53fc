#pragma once
// The X-ray booth. A character dropped into it walks to (-190, 228) in a
// holder just above the booth's back wall; there the operator `xOperator`
// goes to work (frame 2, whose scan clip plays) and the result screen
// `xResultView` shows the bones (frame 2, kept afterwards). From the drop
// until the scan's "XComplete" the booth is busy: it takes nobody and its
// patient cannot be picked up. The next patient pushes the one scanned
// 100 px to the right and back through the place's drop search.
#include <memory>

#include "game/ui/base/OccupantHolder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::shoushushi {

class XRayMachine : public base::OccupantHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.XRayMachine";
    static constexpr rt::Point SPOT{-190, 228};
    static constexpr rt::Point EVICTION{100, 0};
    static constexpr const char* SOUND = "FX_X_MACHINE";

    XRayMachine();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool isRunning() const { return running_; }
    rt::Sprite* holder() const { return holder_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onWalkedIn();
    void onComplete(rt::Event& event);
    static void show(const std::shared_ptr<rt::MovieClip>& part, int frame);

    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::MovieClip> operator_;
    std::shared_ptr<rt::MovieClip> resultView_;
    bool running_ = false;
};

}  // namespace hospital::ui::shoushushi
