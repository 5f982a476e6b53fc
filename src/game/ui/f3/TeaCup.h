#pragma once
// The tea corner's cup and its tea bag.
//
// TeaCup's drawn part `water` shows its drink: frame 1 water, 2 coffee, 3 tea
// with the bag in it, 4 the bag in an otherwise empty cup, the last frame
// nothing. It takes one tea bag (dropped near its rim): water or coffee turns
// into tea, an empty cup shows the bag. A press near the bag's tag pulls the
// bag out into the finger instead of picking the cup up, leaving coffee
// (from tea) or nothing (from the bag alone). A bag dropped in is kept as a
// hidden child at BAG_PLACE; a cup set to tea from outside shows a bag but
// makes one only when it is pulled out.
#include <memory>

#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/IFillable.h"
#include "game/ui/base/InteractiveContainer.h"

namespace hospital::ui::f3 {

class TeaPack : public base::InteractiveObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.TeaPack";
    TeaPack();
};

class TeaCup : public base::InteractiveContainer, public base::IDrinkable, public base::IFillable {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.TeaCup";
    static constexpr int WATER = 1;
    static constexpr int COFFEE = 2;
    static constexpr int TEA = 3;
    static constexpr int BAG = 4;
    static constexpr int EMPTY = 5;
    static constexpr rt::Point BAG_PLACE{8, -50};
    static constexpr rt::Point TAG{2, -43};
    static constexpr double TAG_REACH = 50;

    TeaCup();
    void onConstructed() override;

    bool isEmpty() const override { return content_ == EMPTY || content_ == BAG; }
    // Water or coffee into a cup with a bag in it makes tea.
    void setContent(int frame) override;
    int content() const { return content_; }
    void doDrink() override;
    // The bag dropped in, or none (also when a bag is only drawn).
    const std::shared_ptr<TeaPack>& lastTea() const { return lastTea_; }

    void handleDrop(const vo::TouchedPointItem& item) override;
    void doAction(const rt::RecordPtr& action) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void onDown(rt::Event& event) override;

private:
    bool showsBag() const { return content_ == TEA || content_ == BAG; }
    void show(int frame);
    void pullBag(rt::Event& press);

    std::shared_ptr<rt::MovieClip> water_;
    std::shared_ptr<TeaPack> lastTea_;
    int content_ = EMPTY;
};

}  // namespace hospital::ui::f3
