#pragma once
// The cash machine in the entrance hall, beside the vending machine, where a
// child goes to buy something. A tap on it (a release by the pressing pointer
// less than 30 screen pixels from its press) plays its animation `ani` and
// slides a banknote out of the slot `moneyView` (a 180 x 77 window, 0.3 s);
// a press on the note hands a new banknote into the drag. A banknote dropped
// so that it meets the slot area `hitView` goes back in (0.5 s) and into the
// stock. The stock is shared by every cash machine, set to 20 whenever one is
// made; the machine made last shows its empty sign `noResource` at stock 0.
#include <memory>
#include <optional>

#include "game/ui/LastMade.h"
#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {
class OutletWindow;
}

namespace hospital::ui::bf1 {

class ATMMachine : public base::DropContainer, public vo::StaticObj, public LastMade<ATMMachine> {
public:
    static constexpr const char* CLASS_NAME = "ui.bf1.ATMMachine";
    static constexpr const char* ITEM_CLASS = "ui.bf1.Money";
    static constexpr int START_STOCK = 20;
    static constexpr int MEDAL = 16;
    static constexpr double WINDOW_W = 180, WINDOW_H = 77;
    static constexpr double NOTE_DX = 90, NOTE_DY = 38;
    static constexpr double TAP_SLOP = 30;  // screen px

    ATMMachine();
    ~ATMMachine() override;
    void onConstructed() override;

    // One note more in the stock; called by a banknote that was thrown away.
    static void increase();
    static int stock() { return stock_; }

    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    struct Press {
        int id;
        rt::Point pt;
    };

    void onDown(rt::Event& event);
    void onStop(rt::Event& event);
    void onClick();
    void onComplete();
    void onMoneyDown(rt::Event& event);
    void onAniComplete();
    void onSaveComplete();
    bool aniIdle() const;
    static void showSign(bool visible);

    std::shared_ptr<rt::MovieClip> ani_;
    rt::NodePtr hitView_, moneyView_;
    std::shared_ptr<base::OutletWindow> window_;
    std::optional<Press> press_;

    static inline int stock_ = START_STOCK;
};

}  // namespace hospital::ui::bf1
