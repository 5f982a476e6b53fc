#pragma once
// The operating room's bin: refuses what the general bin refuses (by kind
// only) and takes an item that covers enough of its opening (-56, -115, 110, 66).
#include "game/ui/base/RubbishBin.h"

namespace hospital::ui::shoushushi {

class LaJiTong : public base::RubbishBin {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.LaJiTong";
    LaJiTong();
};

}  // namespace hospital::ui::shoushushi
