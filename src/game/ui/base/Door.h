#pragma once
// The door of a room, standing on a floor. A tap (press and release by the
// same pointer within 800 ms and 50 / scale stage pixels) opens a shut door
// for 10 s of frame-clock time ("FX_DOOR2" on opening and closing); a tap on
// the open door raises the bubbling "EnterStore" {store}. The open door takes
// a character dropped into its doorway (registration point within minX..maxX
// and above positionY): it falls onto the doorway's floor line and the door
// raises "PersonInDoor" {person, store}. Neither closes the door.
//
// The base shows frame 2 open and frame 1 shut; SlideDoor slides its panels.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Listener.h"
#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

class Door : public DropContainer {
public:
    static constexpr const char* ENTER_STORE = "EnterStore";
    static constexpr const char* PERSON_IN_DOOR = "PersonInDoor";
    static constexpr const char* FX_DOOR = "FX_DOOR2";
    static constexpr double OPEN_MS = 10000;
    static constexpr std::uint32_t TAP_MS = 800;
    static constexpr double TAP_SLOP = 50;  // screen px

    struct Doorway {
        const char* store;
        double minX, maxX, positionY;
    };

    explicit Door(Doorway doorway);
    ~Door() override;
    void onConstructed() override;

    void handleDrop(const vo::TouchedPointItem& item) override;

    double positionY = 0;
    std::string store;
    double minX = 0, maxX = 0;

    double openTimeLeft() const { return openTimes_; }

    virtual bool isOpened();

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    virtual void openDoor();
    virtual void closeDoor();

private:
    struct TouchInfo {
        int id;
        std::uint32_t stamp;
        rt::Point pt;
    };
    void onDown(rt::Event& event);
    void onUp(rt::Event& event);
    void onTap();
    void onTick(const rt::RecordPtr& tick);

    double openTimes_ = 0;
    std::optional<TouchInfo> touchInfo_;
    bool ticking_ = false;
};

// A door whose panels slide along a rail: `doorView` holds `door`, or
// `door1` and `door2`, each with its shut and open x (0.3 s, linear).
class SlideDoor : public Door {
public:
    static constexpr double SLIDE_SECONDS = 0.3;

    struct Panel {
        const char* name;
        double closeX, openX;
    };

    SlideDoor(Doorway doorway, std::vector<Panel> panels, bool startShut = true);
    void onConstructed() override;

    bool isOpened() override { return isOpened_; }

protected:
    void openDoor() override;
    void closeDoor() override;

private:
    void slide(bool open);

    std::vector<Panel> panels_;
    std::vector<rt::NodePtr> views_;
    bool startShut_;
    bool isOpened_ = false;
};

}  // namespace hospital::ui::base
