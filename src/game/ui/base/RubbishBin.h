#pragma once
// The general rubbish bin: takes an item whose valid rectangle overlaps its
// opening (-67, -68, 144, 76), refuses what may not be thrown away (its
// destroyable flag, characters, garments, gift boxes, the extinguisher and
// the other kinds listed), swallows it in 0.5 s with "FX_IN_RUBBISH_BIN" and
// then calls its reborn().
#include <memory>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

class InteractiveObj;

class RubbishBin : public DropContainer, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.base.RubbishBin";
    static constexpr double SWALLOW_SECONDS = 0.5;

    RubbishBin();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void removeItem(const std::shared_ptr<InteractiveObj>& item);

    std::shared_ptr<rt::Sprite> inner_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::base
