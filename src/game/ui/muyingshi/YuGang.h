#pragma once
// The bath tub of the mother-and-baby room: takes an item or the baby whose
// valid rectangle keeps left > -156, right < 150 and bottom < 22 (no
// characters), lets it settle into the water (its bottom into -30..0) and,
// when that move ends, tells it "InWater". The toy dog drawn in it (`dog`)
// is told the same when the tub is made.
#include <memory>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::muyingshi {

class YuGang : public base::DropContainer, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.YuGang";

    YuGang();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<rt::Sprite> inner_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::muyingshi
