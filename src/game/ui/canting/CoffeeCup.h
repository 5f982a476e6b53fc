#pragma once
// The canteen's cup, filled at the drink machine, that stacks with others of
// its kind. Drawn parts: `content` (frames 1-4 drinks, 5 water, 6 nothing),
// `maskView`, the mask of `content` that sets the level (y LEVEL_EMPTY shows
// nothing, LEVEL_FULL the full cup), and `container`, which holds the next
// cup of a stack at (0, 0).
//
// The top cup of a stack (the one nothing is stacked in) holds the drink of
// the whole stack: filling, drinking and the reports on the food channel act
// on it. A cup is dropped into a stack whose top cup is empty when it is let
// go centred over the stack. Its footprint is fixed (AREA), whatever is
// stacked in it.
#include <memory>

#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::canting {

class CoffeeCup : public base::InteractiveContainer, public base::IDrinkable {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.CoffeeCup";
    static constexpr int WATER = 5;
    static constexpr int EMPTY = 6;
    static constexpr double LEVEL_EMPTY = 70;
    static constexpr double LEVEL_FULL = 7;
    static constexpr double LEVEL_RANGE = 63;
    static constexpr rt::Rect AREA{-26, -37, 54, 79};

    CoffeeCup();
    void onConstructed() override;

    // The top cup of the stack that starts at this cup.
    CoffeeCup& findChildCup();
    bool hasChild() const { return stacked() != nullptr; }
    // Stacks `cup` in this cup's container.
    void addCup(const std::shared_ptr<CoffeeCup>& cup);

    // The top cup: a new drink n starts from the bottom.
    void setContentIdx(int n);
    // The top cup: the level rises by p of the cup, no higher than full.
    void addProgress(double p);
    // Water to the brim, unless a cup is stacked in this one.
    void fillWater();
    void doDrink() override;

    int content() const { return content_; }
    double level() const { return level_; }
    // A drink other than water (frames 1-4).
    bool hasCoffee() const { return content_ < WATER; }
    // Something to drink shows in this cup.
    bool hasDrink() const { return content_ != EMPTY && level_ < LEVEL_EMPTY; }

    void reset() override { showContent(EMPTY); }
    void handleDrop(const vo::TouchedPointItem& item) override;
    void doAction(const rt::RecordPtr& action) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    CoffeeCup* stacked() const;
    void showContent(int frame);
    void setLevel(double y);

    std::shared_ptr<rt::MovieClip> contentClip_;
    rt::NodePtr mask_;
    std::shared_ptr<rt::DisplayObjectContainer> container_;
    int content_ = EMPTY;
    double level_ = LEVEL_EMPTY;
};

}  // namespace hospital::ui::canting
