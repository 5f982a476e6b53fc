#pragma once
// The canteen's drink machine with three spouts. A press on a spout's switch
// pours its drink for 1000 ms (the switch and the cup under it take no
// presses meanwhile); a coffee cup set under a spout starts its pour at once.
// A cup under a pouring spout changes to that spout's drink and fills from
// empty to full over one pour. Coffee cups also stand on the shelf below.
#include <array>
#include <memory>
#include <vector>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::canting {

class CoffeeCup;

class DrinkMachine : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.DrinkMachine";
    static constexpr int SPOUTS = 3;
    static constexpr std::array<double, SPOUTS> SPOUT_X{-102, 1, 105};
    static constexpr double SPOUT_REACH = 50;
    static constexpr double CUP_Y = -6.85;
    static constexpr double SHELF_Y = 211;
    static constexpr double POUR_MS = 1000;

    struct Pour {
        int spout;  // 1 to 3
        double elapsed;
    };

    DrinkMachine();
    ~DrinkMachine() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    const std::vector<Pour>& pours() const { return pours_; }
    rt::DisplayObjectContainer* spoutHolder(int spout) const { return spouts_[spout - 1].get(); }
    rt::DisplayObjectContainer* shelf() const { return shelf_.get(); }
    // Starts a pour of spout n, a cup under it or not.
    void startPour(int spout);

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    // The empty spout within reach of x, 0 for none.
    int spoutAt(double x) const;
    void onSwitcherDown(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void endPour(int spout);
    std::shared_ptr<CoffeeCup> cupUnder(int spout) const;

    std::array<std::shared_ptr<rt::Sprite>, SPOUTS> spouts_;
    std::shared_ptr<rt::Sprite> shelf_ = std::make_shared<rt::Sprite>();
    std::array<rt::NodePtr, SPOUTS> switchers_;
    std::vector<Pour> pours_;
    bool ticking_ = false;
};

}  // namespace hospital::ui::canting
