#pragma once
// Food: while it is dragged it tells the characters where it is on the food
// channel, so a mouth close enough can eat it from the finger. Eaten food goes
// back where it was first picked up, uneaten again.
#include "game/ui/base/IEatable.h"
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

class FoodItem : public InteractiveObj, public IEatable {
public:
    bool canEat() override { return true; }
    void doEat() override { isEated_ = true; }
    bool isEated() const { return isEated_; }
    // Upright again, then back to its birthplace.
    virtual void doEatAndReborn();

    void reset() override { isEated_ = false; }
    void doAction(const rt::RecordPtr& action) override;

private:
    bool isEated_ = false;
};

}  // namespace hospital::ui::base
