#pragma once
// The canteen's microwave. With its `door` open (frame 2) it takes one dish
// (an item that `canWeiBo()`) whose footprint fits inside; a press on the
// door opens or shuts it, and shutting it on a dish heats for 5000 ms of
// frame-clock time, the glow `fireMc` showing and the door locked meanwhile.
#include <memory>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::canting {

class WeiBoLu : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.WeiBoLu";
    static constexpr double HEAT_MS = 5000;
    static constexpr double BAND_TOP = 25, BAND_BOTTOM = 66;

    ~WeiBoLu() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool canOpen() const { return canOpen_; }
    double times() const { return times_; }
    bool isOpen() const;
    rt::DisplayObjectContainer* holder() const { return holder_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onDoorDown(rt::Event& event);
    void doTick(const rt::RecordPtr& tick);

    std::shared_ptr<rt::MovieClip> door_;
    rt::NodePtr fireMc_;
    std::shared_ptr<rt::Sprite> holder_ = std::make_shared<rt::Sprite>();
    bool canOpen_ = true;
    bool heating_ = false;
    double times_ = 0;
};

}  // namespace hospital::ui::canting
