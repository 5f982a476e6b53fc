#pragma once
// The pieces of a broken plate, one plate a frame.
#include "game/ui/base/BrokenItem.h"

namespace hospital::ui::shangdian {

class BrokenPlante : public base::BrokenItem {
public:
    explicit BrokenPlante(int frame = 1) : frame_(frame) {}
    void onConstructed() override {
        BrokenItem::onConstructed();
        gotoAndStop(frame_);
    }

private:
    int frame_;
};

}  // namespace hospital::ui::shangdian
