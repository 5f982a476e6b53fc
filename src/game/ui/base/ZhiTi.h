#pragma once
// The lift car of one floor, a fixed drop target with a timeline: frame 1
// open and still, frames 1-11 the doors closing, 11 closed, 11 to the last
// frame the doors opening. Whatever rides in the car stands in its drawn
// child `container`, which drops search first (a character or a tray in the
// car takes drops before the car).
//
// The cars of all floors are known by floor number; one of them is the
// current car, the one of the floor shown. closeDoor() closes it; when it has
// closed it raises the bubbling "EV" {action: "Closed"}. open(floor) moves
// what rides in it into the car of that floor, keeping each thing's place in
// the car, makes that car current and opens it.
#include <array>
#include <memory>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::base {

class ZhiTi : public DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.base.ZhiTi";
    static constexpr const char* EV = "EV";
    static constexpr const char* CLOSED = "Closed";
    static constexpr const char* FX_EV = "FX_EV";
    static constexpr int OPEN_FRAME = 1;
    static constexpr int CLOSED_FRAME = 11;
    // What the open car takes: a valid rectangle inside these bounds of `container`.
    static constexpr double HALF_WIDTH = 222, MAX_BOTTOM = 363;
    // Where a dropped thing comes to rest: its bottom between these lines.
    static constexpr double REST_TOP = 270, REST_BOTTOM = 350;

    ZhiTi();
    ~ZhiTi() override;
    void onConstructed() override;
    // Made known as the car of `floor` (1..4) by its housing, once: floor 1's
    // car stands open and is the current one, the others wait closed.
    void setFloor(int floor);

    // The car of a floor (1..4), or null.
    static std::shared_ptr<ZhiTi> instance(int floor);
    static std::shared_ptr<ZhiTi> current();
    // Closes the current car.
    static void closeDoor();
    // Carries what rides in the current car into the car of `floor` (1..4) and opens it.
    static void open(int floor);
    // Whether the current car stands open and still (there is one).
    static bool standsOpen();
    // Forgets every car (a new game screen).
    static void reset();

    int floor() const { return floor_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return container_; }
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onClosed();

    std::shared_ptr<rt::DisplayObjectContainer> container_;
    int floor_ = 0;
    static inline std::array<std::weak_ptr<ZhiTi>, 5> instances_;
    static inline std::weak_ptr<ZhiTi> current_;
};

}  // namespace hospital::ui::base
