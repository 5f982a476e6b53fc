#pragma once
// The canteen's dining table: takes an item whose valid rectangle keeps
// left > -210, right < 210, bottom > -97 and top < -58 (no characters) into
// its holder where it was let go, depth-sorted there. The canteen stocks it
// with addItem while it is built.
#include <memory>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital::ui::canting {

class Desk : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.Desk";

    Desk();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Puts an item standing elsewhere in the room into the table's holder at
    // the same place on the screen: no settling, no depth sort.
    void addItem(base::InteractiveObj& item);

    const std::shared_ptr<rt::Sprite>& itemContainer() const { return inner_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<rt::Sprite> inner_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::canting
