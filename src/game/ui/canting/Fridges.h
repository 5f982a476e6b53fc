#pragma once
// The canteen's fridge, in two pieces with tapped doors (base::Fridge).
#include "game/ui/base/Fridge.h"

namespace hospital::ui::canting {

// The lower part: four slots, (-66, -65), (73, -65), (-66, 75), (73, 75); an
// item goes to the nearest (the earlier on a tie), its centre onto an upper
// slot, the point a quarter of its height above its bottom onto a lower one.
class FridgeBottom : public base::Fridge {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.FridgeBottom";
    FridgeBottom();
    static rt::Point slotCorrection(const rt::Rect& r);
};

// The upper part: two shelves (-48 and 97) and a door rack for tall things
// (higher than 1.2 times their width), which stand on -37 or 120.
class FridgeTopper : public base::Fridge {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.FridgeTopper";
    FridgeTopper();
    static bool isTall(const rt::Rect& r) { return r.height > 1.2 * r.width; }
    static rt::Point shelfCorrection(const rt::Rect& r);
};

}  // namespace hospital::ui::canting
