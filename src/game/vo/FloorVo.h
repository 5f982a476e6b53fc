#pragma once
// The game screen's record of one floor: the floor's view and its night layer
// move together, and the view is attached to its layer (with the night layer
// to its own) only while it lies within one floor height of the view.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {
class BaseFloor;
class DarkLayer;
}  // namespace hospital::ui::base

namespace hospital::vo {

class FloorVo {
public:
    static constexpr double ATTACH_RANGE = 1080;

    FloorVo();
    ~FloorVo();
    FloorVo(const FloorVo&) = delete;
    FloorVo& operator=(const FloorVo&) = delete;

    std::shared_ptr<rt::DisplayObjectContainer> container;      // where the view goes when attached
    std::shared_ptr<rt::DisplayObjectContainer> darkContainer;  // where the night layer goes
    std::shared_ptr<ui::base::DarkLayer> dark;

    const std::shared_ptr<ui::base::BaseFloor>& view() const { return view_; }
    // Takes the view's position; whenever the view is added again it gets the record's.
    void setView(std::shared_ptr<ui::base::BaseFloor> view);

    double x() const { return x_; }
    // Moves view and night layer, then updates what of them is attached.
    void setX(double x);
    double y() const { return y_; }
    // Moves both and attaches them while -1080 <= y <= 1080, detaching them otherwise.
    void setY(double y);

private:
    void onViewAdded(rt::Event& event);
    void updateAttached();

    std::shared_ptr<ui::base::BaseFloor> view_;
    rt::EventListener added_;
    double x_ = 0, y_ = 0;
};

}  // namespace hospital::vo
