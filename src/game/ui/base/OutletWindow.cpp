/*
 * Shows a machine's outlet through a scroll rectangle whose top edge can be tweened. setRow() is
 * the one place that writes the rectangle, so row_ and the picture agree; slide() drives it
 * through a tween property named "row".
 */
#include "game/ui/base/OutletWindow.h"

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

std::shared_ptr<InteractiveObj> firstItem(const rt::DisplayObjectContainer& container) {
    for (int i = 0; i < container.numChildren(); ++i)
        if (auto item = rt::nodeAs<InteractiveObj>(container.getChildAt(i))) return item;
    return nullptr;
}

std::shared_ptr<OutletWindow> OutletWindow::make(const rt::NodePtr& outlet, double width, double height) {
    auto window = std::make_shared<OutletWindow>(outlet, width, height);
    window->self_ = window;
    return window;
}

OutletWindow::OutletWindow(const rt::NodePtr& outlet, double width, double height)
    : outlet_(outlet), width_(width), height_(height), row_(height) {
    setRow(height);
}

void OutletWindow::setRow(double row) {
    row_ = row;
    // With height 200 and row 150 the rectangle starts at 150 and is 50 high. An outlet that is
    // gone is skipped.
    if (rt::NodePtr outlet = outlet_.lock()) outlet->setScrollRect(rt::Rect{0, row_, width_, height_ - row_});
}

void OutletWindow::slide(double from, double to, double seconds, rt::Ease ease, std::function<void()> onComplete) {
    if (tween_) tween_->kill();
    setRow(from);
    // self_ is set by make(); a window built directly has no owner for the tween, so it jumps to
    // the end and still reports completion.
    std::shared_ptr<OutletWindow> self = self_.lock();
    if (!self) {
        setRow(to);
        if (onComplete) onComplete();
        return;
    }
    OutletWindow* raw = this;
    rt::TweenTarget target(self, raw, [raw](std::string_view name) {
        if (name != "row") return std::optional<rt::TweenProperty>();
        return std::optional<rt::TweenProperty>(
            rt::TweenProperty{[raw] { return raw->row_; }, [raw](double v) { raw->setRow(v); }});
    });
    tween_ = rt::Tween::to(target, seconds, {{"row", to}}, {.ease = ease, .onComplete = std::move(onComplete)});
}

}  // namespace hospital::ui::base
