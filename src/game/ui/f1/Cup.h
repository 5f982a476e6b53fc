#pragma once
// The paper drinking cup of the water dispensers. Its drawn part `water` shows
// what is in it: frame 1 water, 2 coffee, the last frame nothing. A new cup is
// empty. While it is dragged with a drink in it, it reports itself on the food
// channel; a character drinks it empty. Thrown away or given to a character
// it is gone for good.
#include <memory>

#include "game/ui/base/DisposableItem.h"
#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/IFillable.h"

namespace hospital::ui::f1 {

class Cup : public base::DisposableItem, public base::IDrinkable, public base::IFillable {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.Cup";
    static constexpr int WATER = 1;
    static constexpr int COFFEE = 2;
    static constexpr int EMPTY = 3;

    Cup();
    void onConstructed() override;

    bool isEmpty() const override { return content_ == EMPTY; }
    void setContent(int frame) override;
    // The frame shown.
    int content() const { return content_; }
    void doDrink() override { setContent(EMPTY); }
    void doAction(const rt::RecordPtr& action) override;

private:
    std::shared_ptr<rt::MovieClip> water_;
    int content_ = EMPTY;
};

}  // namespace hospital::ui::f1
