#pragma once
// A fridge piece: its `door` stays drawn shut; a tap on it shows the inside
// (the drawn `container`, whose child `c` holds the fridge's items and is the
// space of all its numbers), and a tap on the inside hides it again, each
// with "FX_SWITCH_DOOR". A tap is a press and a release over the same part by
// the same pointer, at most 800 ms and 100 / scale stage pixels apart; only
// the last press counts, and presses go on to what lies behind.
//
// While the inside shows, an item no wider than 250 that the member's test
// takes goes into `c` and settles by the member's rule (an item is never
// asked as a nested target). Characters are refused.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/ui/base/DropContainer.h"
#include "game/ui/base/Holder.h"

namespace hospital::ui::base {

class Fridge : public DropContainer {
public:
    static constexpr const char* FX_SWITCH_DOOR = "FX_SWITCH_DOOR";
    static constexpr std::uint32_t TAP_MS = 800;
    static constexpr double TAP_SLOP = 100;  // screen px
    static constexpr double MAX_WIDTH = 250;

    ~Fridge() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool isOpen() const;

protected:
    // takes: the member's test; settle: the correction; both on the valid rectangle in `c`.
    Fridge(box::Test takes, rest::Rule settle);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    struct TouchInfo {
        const rt::DisplayObject* target;
        int id;
        rt::Point pt;
        std::uint32_t stamp;
    };
    void onDoorDown(rt::Event& event);
    void onDoorUp(rt::Event& event);
    void onContainerDown(rt::Event& event);
    void onContainerUp(rt::Event& event);
    void press(const rt::DisplayObject& target, const rt::Event& event);
    bool isTap(const rt::DisplayObject& target, const rt::Event& event) const;
    void show(bool inside);

    box::Test takes_;
    rest::Rule settle_;
    rt::NodePtr door_;
    std::shared_ptr<rt::DisplayObjectContainer> container_, c_;
    std::optional<TouchInfo> touchInfo_;
};

}  // namespace hospital::ui::base
