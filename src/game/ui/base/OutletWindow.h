#pragma once
// The visible window of a machine's outlet: a scroll rectangle `width` wide
// whose top edge stands at content row `row` and whose height is
// `height` - row. Row `height` shows nothing, row 0 the whole outlet; sliding
// the row from `height` to 0 lets the item come down into view from the
// window's top edge, lowest rows first, and back up out of view the other way.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {

class InteractiveObj;

// The first item among the container's children (bottom-most first), or null.
std::shared_ptr<InteractiveObj> firstItem(const rt::DisplayObjectContainer& container);

class OutletWindow {
public:
    // A window onto `outlet`, closed.
    static std::shared_ptr<OutletWindow> make(const rt::NodePtr& outlet, double width, double height);

    OutletWindow(const rt::NodePtr& outlet, double width, double height);

    double row() const { return row_; }
    double height() const { return height_; }
    void setRow(double row);
    void close() { setRow(height_); }
    void openAll() { setRow(0); }

    // Slides the row from `from` to `to` in `seconds`; a running slide gives way.
    void slide(double from, double to, double seconds, rt::Ease ease, std::function<void()> onComplete);
    void open(double seconds, rt::Ease ease, std::function<void()> onComplete) {
        slide(height_, 0, seconds, ease, std::move(onComplete));
    }
    void shut(double seconds, rt::Ease ease, std::function<void()> onComplete) {
        slide(0, height_, seconds, ease, std::move(onComplete));
    }

private:
    std::weak_ptr<OutletWindow> self_;
    std::weak_ptr<rt::DisplayObject> outlet_;
    double width_, height_;
    double row_;
    rt::TweenPtr tween_;
};

}  // namespace hospital::ui::base
