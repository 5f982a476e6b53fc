#pragma once
// A wrapped present: its frame is the paper's pattern, `gift` the thing
// wrapped in it (none: a surprise). A tap opens it and the gift takes its
// place. Nothing in the game wraps things yet.
#include <cstdint>
#include <memory>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::common {

class GiftBox : public base::InteractiveObj {
public:
    static constexpr const char* CLASS_NAME = "ui.common.GiftBox";
    // A tap: released within this many ms of the press ...
    static constexpr std::uint32_t TAP_MS = 200;
    // ... and this many stage pixels of where it was pressed.
    static constexpr double TAP_DISTANCE = 30;

    std::shared_ptr<base::InteractiveObj> gift;

    GiftBox();
    // A box of paper `pattern` holding `item` (a box wrapped again passes its
    // gift on); the item's doPack puts it in the item's place.
    static std::shared_ptr<base::InteractiveObj> make(base::InteractiveObj& item, int pattern);

    void onConstructed() override;
    void doAction(const rt::RecordPtr& action) override;
    void destroy() override;
    // The gift (or a surprise) takes the box's place; the box is gone.
    void open();

private:
    std::uint32_t pressStamp_ = 0;
    rt::Point pressPt_;
};

}  // namespace hospital::ui::common
