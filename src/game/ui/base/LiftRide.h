#pragma once
// The ride of the lift, carried out for the game screen: a floor chosen on a
// button panel ends every drag, takes input from the floors' contents and
// closes the car; once the car reports it has closed, every floor slides by
// the distance that brings the chosen floor into view (0.5 s per floor,
// linear, after 0.2 s), the floor left's timer stops, and at the end the
// floors take input again, the new floor's timer starts and its car opens
// with whatever rode in the car.
#include <array>
#include <memory>
#include <string>

#include "runtime/base/value.h"
#include "runtime/tween/tween.h"

namespace hospital::vo {
class FloorVo;
}

namespace hospital::ui::base {

// What the ride needs of the game screen.
class ILiftHost {
public:
    virtual ~ILiftHost() = default;
    virtual void releaseAllDrag() = 0;
    // Whether the floors' contents take input (the camera slide and the panel always do).
    virtual void setFloorsInput(bool on) = 0;
    virtual int curFloor() const = 0;  // 0..3
    virtual void setCurFloor(int floor) = 0;
    virtual vo::FloorVo& floorVo(int index) = 0;
};

class LiftRide {
public:
    static constexpr int FLOORS = 4;
    static constexpr double DELAY = 0.2;  // s before the floors move
    static constexpr double SECONDS_PER_FLOOR = 0.5;
    static constexpr double FLOOR_HEIGHT = 1080;
    static inline const std::array<const char*, FLOORS> FLOOR_NAME = {"一层", "二层", "三层", "四层"};
    static constexpr const char* TIMER = "计时";

    explicit LiftRide(ILiftHost& host);
    ~LiftRide();

    // "EVINDICATOR" {floor: 1..4}.
    void onIndicator(const rt::RecordPtr& data);
    // "EV" {action}: a ride starts when the car has closed.
    void onEv(const rt::RecordPtr& data);

    int nextFloor() const { return nextFloor_; }
    bool isRiding() const { return riding_; }

private:
    struct Progress {
        double p = 0;
    };
    void step();
    void arrive();

    ILiftHost& host_;
    int nextFloor_ = 0;
    bool riding_ = false;
    std::array<double, FLOORS> fromY_{};
    double dy_ = 0;
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    rt::TweenPtr slide_;
};

}  // namespace hospital::ui::base
