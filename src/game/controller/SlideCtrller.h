#pragma once
// A kinetic scroller: moves one layer along one axis under the finger, lets
// it coast with friction after a flick, springs it back inside its bounds when
// it was pulled past them, and tells its client of every release on its hit
// area (the client decides whether that was a tap).
//
// Points are in the layer's parent's coordinates. Following runs on the
// layer's own frame notice with the application clock (it goes on while the
// frame clock is paused); coasting runs on Ticker and stands still with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/Listener.h"
#include "runtime/base/geom.h"
#include "runtime/display/display_object.h"
#include "runtime/display/event.h"

namespace hospital::controller {

class ISlideClient {
public:
    virtual ~ISlideClient() = default;
    virtual void handleSlideTouch(rt::Point press, rt::Point release) = 0;
};

class SlideCtrller {
public:
    static constexpr double PULL_FACTOR = 0.5;      // past a bound the layer follows at half speed
    static constexpr double FRICTION = 0.7;         // per frame-clock broadcast
    static constexpr double STOP_SPEED = 10.0 / 1000;  // parent px per ms
    static constexpr double SETTLE_S = 0.3;

    // direction "x" or "y"; without a hit area the layer itself hears the pointer.
    SlideCtrller(const rt::NodePtr& view, std::string direction, double initVal, double minVal, double maxVal,
                 const rt::NodePtr& hitArea = nullptr);
    ~SlideCtrller();
    SlideCtrller(const SlideCtrller&) = delete;
    SlideCtrller& operator=(const SlideCtrller&) = delete;

    void reset();
    void slideTo(double value);

    double value() const;
    bool isFollowing() const { return following_; }
    bool isCoasting() const { return coasting_; }

    double minVal, maxVal;
    ISlideClient* client = nullptr;
    std::optional<rt::Point> touchedPt;
    rt::Point lastPt{};
    double scrollSpeed = 0;
    std::uint32_t lastStamp = 0;

private:
    void setValue(double v);
    double axis(rt::Point p) const { return direction_ == "x" ? p.x : p.y; }
    rt::Point inParent(rt::Point stagePoint) const;

    void onDown(rt::Event& event);
    void onUp(rt::Event& event);
    void onStageMove(rt::Event& event);
    void onStageUp(rt::Event& event);
    void onFrame(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);

    void startFollowing(int pointer, rt::Point stagePoint);
    // Ends the follow and settles: back inside the bounds by tween, else coasting.
    void release();
    void startCoasting();
    void stopCoasting();

    std::weak_ptr<rt::DisplayObject> view_, hitArea_;
    std::weak_ptr<rt::EventDispatcher> stage_;
    std::string direction_;
    double initVal_;
    bool following_ = false, coasting_ = false;
    int pointer_ = 0;
    rt::Point pointerAt_{};  // the following pointer's latest stage point
};

}  // namespace hospital::controller
