#pragma once
// The canteen's table. Until its own drop rules come, it takes no drop; the
// canteen stocks it with addItem while it is built.
#include <memory>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital::ui::canting {

class Desk : public base::DropContainer, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.Desk";

    Desk();
    void onConstructed() override;

    // Puts an item standing elsewhere in the room into the table's holder at
    // the same place on the screen: no settling, no depth sort.
    void addItem(base::InteractiveObj& item);

    const std::shared_ptr<rt::Sprite>& itemContainer() const { return inner_; }

private:
    std::shared_ptr<rt::Sprite> inner_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::canting
