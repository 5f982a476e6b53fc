/*
 * Implements holders whose behaviour is described by a Row of data: the kinds refused or accepted,
 * a box test, a rest rule, the receiving layer and the sorting. The rest and box functions build
 * the closures that such a row is filled with. canAcceptItem applies the box; handleDrop then asks
 * receiverFor for the layer, re-parents the item, measures it again and lets settleInto move and
 * sort it. Rectangles are read in measureSpace, so the numbers of a row share one coordinate
 * system. LittleCabinet overrides the choice of layer to serve two heights.
 */
#include "game/ui/base/Holder.h"

#include <algorithm>
#include <cmath>

#include "game/Log.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

namespace rest {

// Since y grows downwards this only lowers: with n at 41, a bottom at 10 gives 31 and a bottom at
// 60 gives 0.
Vertical level(double n) {
    return [n](double bottom) { return bottom < n ? n - bottom : 0.0; };
}

// Brings a bottom outside the band to its nearer edge: for a band from 10 to 20, a bottom at 4
// gives 6, 26 gives -6 and 15 gives 0.
Vertical band(double top, double bottom) {
    return [top, bottom](double b) { return b < top ? top - b : b > bottom ? bottom - b : 0.0; };
}

Vertical exact(double n) {
    return [n](double bottom) { return n - bottom; };
}

// The first matching range wins, and both of its limits are exclusive. A bottom that matches none
// stays where it is.
Vertical ranges(std::vector<Range> list) {
    return [list = std::move(list)](double bottom) {
        for (const Range& r : list)
            if (r.above < bottom && bottom < r.below) return r.to - bottom;
        return 0.0;
    };
}

// Returns the correction of the first clamp that applies; corrections are not added up, so the
// order of the list matters.
std::function<double(const rt::Rect&)> clamps(std::vector<Clamp> list) {
    return [list = std::move(list)](const rt::Rect& r) {
        for (const Clamp& c : list) {
            switch (c.kind) {
                case Clamp::LeftWall:
                    if (r.left() < c.at) return c.at - r.left();
                    break;
                case Clamp::RightWall:
                    if (r.right() > c.at) return c.at - r.right();
                    break;
                // Applies when the rectangle straddles the line: one from 30 to 70 across 50 is
                // shifted by -20 here, and by 20 under PushRight.
                case Clamp::PushLeft:
                    if (r.left() < c.at && c.at < r.right()) return c.at - r.right();
                    break;
                case Clamp::PushRight:
                    if (r.left() < c.at && c.at < r.right()) return c.at - r.left();
                    break;
            }
        }
        return 0.0;
    };
}

Rule vertical(Vertical v) {
    return [v = std::move(v)](const rt::Rect& r) { return rt::Point{0, v(r.bottom())}; };
}

Rule centreTo(double x, Vertical v) {
    return [x, v = std::move(v)](const rt::Rect& r) { return rt::Point{x - box::centre(r), v(r.bottom())}; };
}

}  // namespace rest

namespace box {

// The top is not tested, so height alone never refuses an item. The comparisons are strict:
// touching a limit is a refusal.
Test sides(double l, double r, double b) {
    return [=](const rt::Rect& rect) { return rect.left() > l && rect.right() < r && rect.bottom() < b; };
}

Test sidesBetween(double l, double r, double above, double below) {
    return [=](const rt::Rect& rect) {
        return rect.left() > l && rect.right() < r && above < rect.bottom() && rect.bottom() < below;
    };
}

Test centred(double lo, double hi, double b) {
    return [=](const rt::Rect& rect) {
        double c = centre(rect);
        return lo < c && c < hi && rect.bottom() < b;
    };
}

}  // namespace box

std::vector<std::int32_t> largeKinds() {
    using vo::Constant;
    return {Constant::TYPE_PERSON, Constant::TYPE_DAN_JIA, Constant::TYPE_LUN_YI, Constant::TYPE_YI_DONG_LA_JI_TONG};
}

Holder::Holder(Row row) : row_(std::move(row)) {
    // Appended, so the TYPE_CART entry from DropTarget stays.
    for (std::int32_t kind : row_.refused) disacceptableList.push_back(kind);
    acceptableList = row_.accepted;
    // Props need the inner layer even when drops go elsewhere. It joins the display tree later, in
    // onConstructed.
    if (row_.into == Into::Inner || !row_.props.empty()) {
        inner_ = std::make_shared<rt::Sprite>();
        inner_->setName("inner");
        if (row_.searchInner) childContainers.push_back(inner_);
    }
}

void Holder::onConstructed() {
    DropContainer::onConstructed();
    if (row_.into == Into::DrawnContainer && row_.searchInner) {
        if (auto drawn = getChildByNameAs<rt::DisplayObjectContainer>("container")) childContainers.push_back(drawn);
    }
    if (!inner_) return;
    // The index is capped at the child count, so an innerIndex of 9 with 4 children puts the layer
    // on top, as a negative one does.
    if (row_.innerIndex >= 0)
        addChildAt(inner_, std::min(row_.innerIndex, numChildren()));
    else
        addChild(inner_);
    for (const std::string& name : row_.props) {
        if (rt::NodePtr prop = getChildByName(name))
            moveInto(*prop, *inner_);
        else
            log(this, "no prop", name);
    }
}

rt::DisplayObjectContainer& Holder::receiver() {
    // When the drawn container is absent, the choice falls through to the inner layer or the
    // holder itself.
    if (row_.into == Into::DrawnContainer) {
        if (auto drawn = getChildByNameAs<rt::DisplayObjectContainer>("container")) return *drawn;
    }
    if (row_.into == Into::Self || !inner_) return *this;
    // Puts the layer back if it has left the holder, because moveInto needs its place on the tree
    // to convert positions.
    if (inner_->parent() != this) addChild(inner_);
    return *inner_;
}

const rt::DisplayObject& Holder::measureSpace() {
    if (row_.measureInContainer) return receiver();
    return *this;
}

bool Holder::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    return obj && row_.box && row_.box(obj->getValidRect(measureSpace()));
}

// Tells where a rectangle would come to rest without moving anything, or nothing when the box
// refuses it.
std::optional<rt::Rect> Holder::probe(const rt::Rect& r) {
    if (!row_.box || !row_.box(r)) return std::nullopt;
    rt::Point d = row_.rest ? row_.rest(r) : rt::Point{0, 0};
    return rt::Rect{r.x + d.x, r.y + d.y, r.width, r.height};
}

rt::DisplayObjectContainer& Holder::receiverFor(const rt::Rect& /*arriving*/) {
    return receiver();
}

void Holder::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    // The layer is chosen from the rectangle before the move. The offset needs a second
    // measurement, since a parent with another scale can change the item's size.
    rt::DisplayObjectContainer& into = receiverFor(obj->getValidRect(measureSpace()));
    moveInto(*obj, into);
    rt::Point offset{0, 0};
    if (row_.rest) offset = row_.rest(obj->getValidRect(measureSpace()));
    settleInto(*obj, into, offset);
}

void Holder::settleInto(InteractiveObj& item, rt::DisplayObjectContainer& into, rt::Point offset) {
    // Without a rest rule moveBy is not called, so a settledAction does not run either.
    if (row_.rest) {
        std::function<void()> settled;
        if (!row_.settledAction.empty()) {
            // The weak reference keeps the pending callback from holding the item alive; if the
            // item is gone by then, nothing happens.
            std::weak_ptr<InteractiveObj> weak = rt::nodeAs<InteractiveObj>(item.self());
            settled = [weak, action = row_.settledAction] {
                if (auto held = weak.lock()) held->doAction(InteractiveObj::action(action));
            };
        }
        item.moveBy(offset.x, offset.y, std::move(settled));
    }
    if (row_.sort == Sort::WithOffset)
        vo::SortChildren::sort(into, item, offset);
    else if (row_.sort == Sort::WithoutOffset)
        vo::SortChildren::sort(into, item);
}

std::shared_ptr<rt::Sprite> Holder::layerAround(const std::string& prop) {
    auto layer = std::make_shared<rt::Sprite>();
    layer->setName(prop + "Layer");
    rt::NodePtr drawn = getChildByName(prop);
    if (!drawn) {
        log(this, "no prop", prop);
        addChild(layer);
        return layer;
    }
    // The layer takes the prop's index before the prop moves into it, so the drawing order towards
    // the other children is kept.
    addChildAt(layer, getChildIndex(drawn.get()));
    moveInto(*drawn, *layer);
    return layer;
}

void Holder::addItem(InteractiveObj& item) {
    moveInto(item, receiver());
}

DecorHolder::DecorHolder(std::vector<std::string> props) : Holder({.props = std::move(props)}) {}

namespace {

// Lies in a gap that accepted items do not reach: on top their bottom is above -83, and inside
// even their top is below -26.
constexpr double CABINET_SPLIT = -70;

}  // namespace

LittleCabinet::LittleCabinet(double topHalf, std::vector<std::string> topProps)
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_LUN_YI},
              .box =
                  [topHalf](const rt::Rect& r) {
                      // Either the item stands on top, with its sides within topHalf, or it fits
                      // inside, within 92 to each side.
                      return box::sides(-topHalf, topHalf, -83)(r) || (box::sides(-92, 92, 82)(r) && r.top() > -26);
                  },
              .rest =
                  [](const rt::Rect& r) {
                      double b = r.bottom();
                      // A bottom at -110 goes down 7 to -103, one at -90 is already lower and
                      // stays, and one at 0 goes down 41.
                      return rt::Point{0, b < CABINET_SPLIT ? rest::level(-103)(b) : rest::level(41)(b)};
                  },
              .props = {"book1", "book2", "book3"}}),
      topProps_(std::move(topProps)) {}

void LittleCabinet::onConstructed() {
    // The base runs first, so top_ is added above the inner layer.
    Holder::onConstructed();
    top_ = std::make_shared<rt::Sprite>();
    top_->setName("top");
    addChild(top_);
    for (const std::string& name : topProps_) {
        if (rt::NodePtr prop = getChildByName(name))
            moveInto(*prop, *top_);
        else
            log(this, "no prop", name);
    }
}

rt::DisplayObjectContainer& LittleCabinet::receiverFor(const rt::Rect& arriving) {
    // Uses the same split as the rest rule, so an item's layer and its floor line agree.
    if (arriving.bottom() < CABINET_SPLIT && top_) {
        if (top_->parent() != this) addChild(top_);
        return *top_;
    }
    return receiver();
}

}  // namespace hospital::ui::base
