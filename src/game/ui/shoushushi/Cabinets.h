#pragma once
// The operating room's gown wardrobes: behind a click door an interior (the
// drawn `container`, shown exactly while the door is open) with one hanger
// `cloth1` and three shelves. A garment let go within 150 of the hanger
// hangs there; anything else settles onto a shelf (-48, 118, 270).
#include "game/ui/base/Wardrobe.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::shoushushi {

class YiChu : public base::Wardrobe, public vo::StaticObj {
public:
    static constexpr double HANG_REACH = 150;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    // The sides of the box and the garment the hanger starts with.
    YiChu(double left, double right, int garment);
};

class YiChu1 : public YiChu {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.YiChu1";
    YiChu1() : YiChu(-113, 110, 5) {}
};

class YiChu2 : public YiChu {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.YiChu2";
    YiChu2() : YiChu(-68, 112, 4) {}
};

}  // namespace hospital::ui::shoushushi
