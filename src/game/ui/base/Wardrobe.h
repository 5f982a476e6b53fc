#pragma once
// A wardrobe: hangers that hold garments by number behind a click door
// (ClickDoorHolder). A hanger clip shows garment g on frame g and the empty
// hanger on its last frame.
//   - A press on a full hanger takes the garment off: the press goes no
//     further, the hanger empties and a new garment (clothesstore::Cloth)
//     at the press point raises "drag_start" for the finger that pressed.
//     It is not told "SELECTED": no click, no enlarging, no birthplace. A
//     press on an empty hanger is not the wardrobe's.
//   - hang() puts a dropped garment on a hanger: the garment hanging there
//     before falls out as a new one, handed back with the wardrobe as its
//     last handler (so it lands anywhere but here); the dropped one is
//     destroyed. Nothing is depth-sorted.
// The hangers stand either among the wardrobe's own children or inside its
// drawn `container`, which the door then shows exactly while it is open.
#include <memory>
#include <vector>

#include "game/ui/base/DoorHolder.h"

namespace hospital::ui::clothesstore {
class Cloth;
}

namespace hospital::ui::base {

class Wardrobe : public ClickDoorHolder {
public:
    struct Hanger {
        const char* name;
        int garment;  // the garment it starts with
    };

    ~Wardrobe() override;
    void onConstructed() override;

    // The hanger clips, in the order given.
    const std::vector<std::shared_ptr<rt::MovieClip>>& hangers() const { return hangers_; }
    // The garment a hanger holds, or 0 when it is empty.
    static int garmentOn(const rt::MovieClip& hanger);

protected:
    // inside: the hangers are children of the drawn `container`, shown only while the door is open.
    Wardrobe(Row row, std::vector<Hanger> hangers, bool inside);

    void doorMoved() override;
    void hang(clothesstore::Cloth& cloth, rt::MovieClip& hanger);

private:
    void onClothDown(rt::Event& event);

    std::vector<Hanger> start_;
    bool inside_;
    std::vector<std::shared_ptr<rt::MovieClip>> hangers_;
};

}  // namespace hospital::ui::base
