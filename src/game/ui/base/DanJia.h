#pragma once
// The stretchers. Their inner layer is turned so that the occupant lies
// along them; a press on the occupant picks the occupant up, a press on the
// stretcher drags it with the occupant.
//
// DanJia, the stretcher: the occupant lies at (0, -100) of the layer, the
// tall character 8 at (0, 0); a pushed-out occupant slides 100 px along the
// layer's y.
//
// LockedDanJian, the locked stretcher: drawn with its lock `locker` shown and
// its `bed` hidden, it takes no presses and no drops until doUnlock() (which
// nothing calls); then it takes a character at (0, 0), handing the one there
// back where it lies.
#include <memory>

#include "game/ui/LastMade.h"
#include "game/ui/base/SeatCarrier.h"

namespace hospital::ui::base {

class DanJia : public SeatCarrier {
public:
    static constexpr const char* CLASS_NAME = "ui.base.DanJia";
    static constexpr int TALL_SKIN = 8;

    DanJia();

protected:
    rt::Point placeFor(const rt::DisplayObject& person) const override;
};

class LockedDanJian : public SeatCarrier, public LastMade<LockedDanJian> {
public:
    static constexpr const char* CLASS_NAME = "ui.base.LockedDanJian";
    static constexpr const char* UNLOCK_EFFECT = "UnlockEffect";
    static constexpr const char* UNLOCK_COMPLETE = "UnlockComplete";

    LockedDanJian();
    void onConstructed() override;

    // The locked stretcher made last, or null.
    static LockedDanJian* getInstance() { return last(); }
    bool isLocked() const;
    // Asks for the unlock animation over the stretcher ("UnlockEffect" {mc}).
    void preUnlock();
    // Opens the lock: the bed shows, it takes presses and characters ("UnlockComplete").
    void doUnlock();

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void takePresses(bool on);

    rt::NodePtr locker_, bed_;
};

}  // namespace hospital::ui::base
