#pragma once
// A rubbish bin: takes an item that fits its opening and may be thrown away,
// swallows it in 0.5 s (a tween of its scale and place, with
// "FX_IN_RUBBISH_BIN") and then calls the item's reborn(), which brings it
// back to where it was first picked up or lets a disposable one vanish.
// Nothing inside a bin can be picked up, and a bin takes nothing that reborn
// would leave inside for good (a garment, an item with no birthplace): that
// lands on the floor like any refused drop.
//
// RubbishBin is the general bin: it refuses characters, garments, gift
// boxes, the extinguisher, eggs, dolls, the pumpkin cart, the wheelchair, the
// stretcher and coins, and anything not destroyable; it takes an item whose
// valid rectangle overlaps (-67, -68, 144, 76) into an inner layer above its
// first drawn part. The room bins (LaJiTong) differ by the numbers of Swallow.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/base/DropContainer.h"
#include "runtime/tween/ease.h"

namespace hospital::ui::base {

class InteractiveObj;

class RubbishBin : public DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.base.RubbishBin";
    static constexpr double SWALLOW_SECONDS = 0.5;

    // How one kind of bin takes and swallows.
    struct Swallow {
        std::vector<std::int32_t> refused;         // besides the cart
        bool testsDestroyable = true;
        std::function<bool(const rt::Rect&)> fits;  // the opening test, on the valid rectangle in the bin
        bool innerLayer = true;                     // into a layer above the first drawn part, else the bin itself
        rt::Point endPoint;
        double endScale = 0;
        rt::Ease ease = nullptr;                    // none: the default easing
        bool resetScale = true;                     // scale back to 1 before reborn
        bool earnsMedal = false;
    };

    RubbishBin();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Swallows the item as `how` says, into `into` (which keeps its place on the screen): the 0.5 s tween of
    // its scale and place with "FX_IN_RUBBISH_BIN", then its reborn.
    static void swallow(InteractiveObj& item, rt::DisplayObjectContainer& into, const Swallow& how);
    // Whether reborn would leave the item inside a bin for good: a garment, or an item with no birthplace.
    static bool staysInside(const InteractiveObj& item);
    // Two rectangles share some area (touching edges alone is no overlap).
    static bool overlaps(const rt::Rect& a, const rt::Rect& b) { return a.intersects(b); }
    // The room bins' opening: the rectangle stands between the sides and reaches into -104..-60.
    static std::function<bool(const rt::Rect&)> withinSides(double left, double right);
    // What the canteen's and floor 2's bins refuse.
    static std::vector<std::int32_t> roomRefused();
    // What the general bin refuses.
    static std::vector<std::int32_t> generalRefused();

protected:
    explicit RubbishBin(Swallow swallow);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    static void removeItem(InteractiveObj& item, bool resetScale);
    rt::DisplayObjectContainer& receiver();

    Swallow swallow_;
    std::shared_ptr<rt::Sprite> inner_;
};

}  // namespace hospital::ui::base
