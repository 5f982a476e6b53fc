/*
 * Lets a display object be picked up, dropped and moved under its own motion. A press stops its
 * motions, records its birthplace and dispatches DRAG_START; doAction then adjusts scale, motions
 * and the held flag for the action it is told. Scripted moves add targets to propsVo, the frame
 * listener advances them together by elapsed milliseconds, and the single waiting completion runs
 * once the list is empty. Clearing motions without dropping that completion therefore makes it run
 * on the next frame. reborn hides the item at its birthplace and lets the ticker drop it back in
 * after a wait.
 */
#include "game/ui/base/InteractiveObj.h"

#include <algorithm>
#include <cmath>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/IDropHandler.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/SortChildren.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/clock.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {
namespace {

using vo::Constant;
using vo::PropVo;

constexpr double kReboundFactor = 0.5;
constexpr double kRestSpeed = 0.05;     // px/ms: a slower rebound ends a fall
constexpr double kBreakDistance = 200;  // px: a longer fall may break the item
constexpr double kTurnSpeed = 0.5;      // degrees/ms
constexpr double kRebornWait = 1000;    // ms of frame-clock time
constexpr double kRebornDrop = 100;     // px it drops in from
constexpr double kSelectedScale = 1.2;
constexpr double kScaleSeconds = 0.2;

// The identity of this object's own listeners, whatever base it is seen through.
template <class Method>
rt::CallbackKey keyOf(Method method) {
    return rt::CallbackKey::member(method);
}

std::string parentName(const rt::DisplayObject& parent) {
    std::string name = rt::ClassRegistry::instance().className(parent);
    return name.empty() ? qualifiedClassName(typeid(parent)) : name;
}

}  // namespace

// The listeners are kept as members so that the same ones can be handed back for removal. The tick
// listener is only prepared here; reborn registers it.
InteractiveObj::InteractiveObj() : lastStamp_(rt::clock::now()) {
    const void* owner = static_cast<const void*>(this);
    pressListener_ = rt::EventListener(owner, keyOf(&InteractiveObj::onDown), [this](rt::Event& e) { onDown(e); });
    frameListener_ =
        rt::EventListener(owner, keyOf(&InteractiveObj::handleEnterFrame), [this](rt::Event& e) { handleEnterFrame(e); });
    tickListener_ = core::Listener::Callback(owner, keyOf(&InteractiveObj::doReborn),
                                             [this](const rt::RecordPtr& tick) { doReborn(tick); });
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, pressListener_);
    pressable_ = true;
    addEventListener(rt::Event::ENTER_FRAME, frameListener_);
}

// The tick callback holds a raw this, so it must not stay registered once the item is gone.
InteractiveObj::~InteractiveObj() { leaveTicker(); }

// --- the press

void InteractiveObj::onDown(rt::Event& event) {
    // Items can be nested in other items; stopping the event here keeps a press on the inner one
    // from also starting a drag of the outer one.
    event.stopImmediatePropagation();
    // A second finger on an item already held starts no second drag.
    if (isDragged()) return;
    controller::sound::SoundCtrller::getInstance().showFx(_clickSoundId);
    createBornInfo();
    // The completion has to go along with the motions, or the next frame would find the list empty
    // and run it as if the move had finished.
    forgetMoves();

    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = self();
    item->touchedId = MouseTouch::pointerId(event);
    dragPointerId_ = item->touchedId;
    rt::Point stagePoint = MouseTouch::stagePoint(event);
    item->curPoint = stagePoint;
    item->touchedPoint = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
    doAction(action("SELECTED"));
    events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, item);
    dispatchEvent(drag);
}

void InteractiveObj::createBornInfo() {
    // The first record stands, so later presses elsewhere do not shift the birthplace. A record
    // made without a parent leaves reborn nowhere to put the item.
    if (bornInfo) return;
    BornInfo info;
    info.x = x();
    info.y = y();
    info.rotation = rotation();
    if (parent()) info.parent = parent()->self();
    bornInfo = info;
}

bool InteractiveObj::isDragged() const {
    if (!dragged_) return false;
    // A drag layer that does not hold the item any more means the drag is over.
    const rt::NodePtr& layer = vo::GameData::dragLayer;
    // Without a drag layer the flag alone decides.
    if (!layer) return true;
    const rt::DisplayObjectContainer* container = layer->asContainer();
    return container && container->contains(this);
}

// --- actions

void InteractiveObj::doAction(const rt::RecordPtr& action) {
    if (!action) return;
    std::string kind = action->string("type");
    if (kind == "SELECTED") {
        // Stops travel but not a turn under way.
        stopMove();
        killScaleTweens();
        tweenScale(kSelectedScale);
    } else if (kind == "RELEASED" || kind == "DragStop") {
        clearMotions();
        killScaleTweens();
        tweenScale(1);
        dragged_ = false;
    } else if (kind == "DragStart") {
        dragged_ = true;
        // A hand-back still under way must not drop the item out of the finger.
        dropHandBack();
    } else if (kind == "Handled") {
        // Only the flag changes: motions already started, and the completion waiting on them,
        // carry on.
        dragged_ = false;
    } else if (kind == "inHand") {
        killScaleTweens();
        rt::Rect r = getValidRect(*this);
        double w = std::abs(r.width), h = std::abs(r.height);
        // Shrinks by the tighter side so that both fit: with a limit of 50, a 100 by 80 rectangle
        // gives min(0.5, 0.625) = 0.5. A rectangle within the limit keeps its scale, and an empty
        // side is kept out of the division.
        if ((w > inHandLimit || h > inHandLimit) && w > 0 && h > 0) setScale(std::min(inHandLimit / w, inHandLimit / h));
    }
}

void InteractiveObj::killScaleTweens() { rt::Tween::killTweensOf(self(), {"scaleX", "scaleY"}); }

void InteractiveObj::tweenScale(double to) {
    rt::NodePtr me = self();
    if (!me) return;
    rt::Tween::to(me, kScaleSeconds, {{"scaleX", to}, {"scaleY", to}});
}

// --- the motion clock

void InteractiveObj::handleEnterFrame(rt::Event&) {
    std::uint32_t now = rt::clock::now();
    // Unsigned subtraction survives the clock wrapping round: from 4294967290 to 10 gives 16 ms.
    std::uint32_t dt = now - lastStamp_;
    // Advances with no motions listed too, so a move begun after a long rest starts with one
    // frame's time and not the whole rest.
    lastStamp_ = now;
    if (dt == 0) return;
    runMotions(dt);
}

void InteractiveObj::runMotions(std::uint32_t dt) {
    rt::NodePtr keep = self();  // a motion's end may take the item out of the tree
    double ms = dt;
    for (std::size_t i = 0; i < propsVo.size();) {
        PropVo& motion = propsVo[i];
        // A motion with an unknown name counts as ended and is dropped.
        bool ended = motion.name == PropVo::Y          ? stepY(motion, ms)
                     : motion.name == PropVo::X        ? stepX(motion, ms)
                     : motion.name == PropVo::ROTATION ? stepRotation(motion, ms)
                                                       : true;
        // The index stays put after an erase because the next motion slides into its place. The
        // size check covers a step that has itself shortened the list.
        if (ended && i < propsVo.size()) propsVo.erase(propsVo.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    if (!propsVo.empty() || !moveCompleteCallback) return;
    // Taken and cleared first: the callback may queue a completion of its own.
    MoveCompletion completion = std::move(*moveCompleteCallback);
    moveCompleteCallback.reset();
    // hasOwner tells a completion given without an owner, whose weak pointer is expired from the
    // start, from one whose owner has since died; only the latter is skipped.
    if (completion.hasOwner && completion.thisObj.expired()) return;
    if (completion.callback) completion.callback();
}

bool InteractiveObj::stepY(PropVo& motion, double dt) {
    // Speed changes before position, and it is shared by the Y motions, so a rebound carries over
    // from frame to frame. Negative gravity makes the item rise, with the tests below mirrored.
    yspeed_ += Constant::GSPEED * gravity * dt;
    if (gravity > 0 && yspeed_ > Constant::MAX_YSPEED) yspeed_ = Constant::MAX_YSPEED;
    else if (gravity < 0 && yspeed_ < Constant::MAX_YSPEED * gravity) yspeed_ = Constant::MAX_YSPEED * gravity;
    setY(y() + yspeed_ * dt);
    bool passed = (gravity > 0 && y() > motion.value) || (gravity < 0 && y() < motion.value);
    if (!passed) return false;
    // The distance was measured when the move was queued, so small rebounds do not reset it. A
    // fall of exactly 200 does not break the item, nor does an upward move under normal gravity,
    // whose distance is negative.
    if (motion.distance > kBreakDistance && canBreakup()) {
        breakup();
        return true;
    }
    setY(motion.value);
    // A landing at 0.6 px/ms rebounds at 0.3, then about 0.15, 0.075 and 0.0375, which is below
    // kRestSpeed; the gravity test below may end it sooner.
    yspeed_ = -yspeed_ * kReboundFactor;
    // A rebound that one frame of gravity takes back never lifts the item in a shown frame; at
    // 24 fps such rebounds could otherwise go on for ever just above 0.05 px/ms.
    double frameOfGravity = Constant::GSPEED * std::abs(gravity) * dt;
    return std::abs(yspeed_) < std::max(kRestSpeed, frameOfGravity);
}

bool InteractiveObj::stepX(PropVo& motion, double dt) {
    double step = Constant::XSPEED * dt;
    if (motion.value < x()) step = -step;
    // Cuts the last step at the target: with a step of 8, going from 90 to 100 shows 98 and then
    // 100.
    if ((step > 0 && x() + step > motion.value) || (step < 0 && x() + step < motion.value)) {
        setX(motion.value);
        return true;
    }
    setX(x() + step);
    return false;
}

bool InteractiveObj::stepRotation(PropVo& motion, double dt) {
    // Takes the shorter way round: from 170 to -170 the raw difference of -340 becomes 20, so it
    // turns forward through 180.
    double diff = std::remainder(motion.value - rotation(), 360.0);
    double step = kTurnSpeed * dt;
    if (step >= std::abs(diff)) {
        setRotation(motion.value);
        return true;
    }
    setRotation(rotation() + (diff > 0 ? step : -step));
    return false;
}

void InteractiveObj::breakup() { controller::sound::SoundCtrller::getInstance().showFx("FX_ITEM_BROKEN"); }

bool InteractiveObj::isStatic() {
    // A turning item still counts as static; only travel along X or Y does not.
    return std::none_of(propsVo.begin(), propsVo.end(),
                        [](const PropVo& m) { return m.name == PropVo::X || m.name == PropVo::Y; });
}

void InteractiveObj::clearMotions() {
    // A waiting completion is left in place; forgetMoves is the variant that drops it as well.
    propsVo.clear();
    yspeed_ = 0;
}

void InteractiveObj::forgetMoves() {
    clearMotions();
    moveCompleteCallback.reset();
}

void InteractiveObj::dropHandBack() {
    if (moveCompleteCallback && moveCompleteCallback->handBack) moveCompleteCallback.reset();
}

// --- scripted moves

void InteractiveObj::moveTo(double tx, double ty, std::function<void()> callback,
                            const std::shared_ptr<const void>& thisObj) {
    // Replaces any completion still waiting, which then does not run. Motions already listed are
    // not replaced, so a caller redirecting a move calls stopMove first.
    moveCompleteCallback = MoveCompletion{std::move(callback), thisObj, thisObj != nullptr, false};
    propsVo.push_back({PropVo::X, tx, 0});
    propsVo.push_back({PropVo::Y, ty, ty - y()});
    // Under normal gravity a target above is already passed on the first frame, so the item snaps
    // to it. Starting from zero speed keeps the rebound to half a frame of gravity, which ends the
    // motion at once.
    if (ty < y()) yspeed_ = 0;
}

void InteractiveObj::moveBy(double dx, double dy, std::function<void()> callback,
                            const std::shared_ptr<const void>& thisObj) {
    moveTo(x() + dx, y() + dy, std::move(callback), thisObj);
}

void InteractiveObj::stopMove() {
    std::erase_if(propsVo, [](const PropVo& m) { return m.name == PropVo::X || m.name == PropVo::Y; });
}

void InteractiveObj::rotateTo(double degrees) { propsVo.push_back({PropVo::ROTATION, degrees, 0}); }

// The turn still goes the shorter way: rotateBy(270) turns 90 degrees backward.
void InteractiveObj::rotateBy(double degrees) { rotateTo(rotation() + degrees); }

// --- hand-back

void InteractiveObj::releaseSelf(IDropHandler* handler) {
    auto item = std::make_shared<vo::TouchedPointItem>();
    item->view = self();
    events::DragEvent drop(events::DragEvent::DRAG_DROP, handler, item);
    dispatchEvent(drop);
}

void InteractiveObj::moveToAndRelease(rt::Point point, IDropHandler* handler) {
    stopMove();
    // The holder is held weakly: one gone by the end of the move names no last handler.
    std::weak_ptr<rt::EventDispatcher> holder;
    // A handler that is not an event dispatcher leaves the weak pointer empty and is likewise
    // passed on as null.
    if (auto* node = dynamic_cast<rt::EventDispatcher*>(handler)) holder = node->weak_from_this();
    moveTo(point.x, point.y, [this, handler, holder] { releaseSelf(holder.expired() ? nullptr : handler); });
    // Set after moveTo, which builds the completion with this flag off.
    moveCompleteCallback->handBack = true;
}

void InteractiveObj::moveByAndRelease(rt::Point offset, IDropHandler* handler) {
    moveToAndRelease({offset.x + x(), offset.y + y()}, handler);
}

// --- the birthplace

void InteractiveObj::reborn() {
    rt::NodePtr birthParent = bornInfo ? bornInfo->parent.lock() : nullptr;
    auto* container = birthParent ? birthParent->asContainer() : nullptr;
    if (!container) {
        log(this, "Error 没有初始信息");
        return;
    }
    reset();
    // Running scale tweens (a press just before) must not bring it back enlarged.
    killScaleTweens();
    clearMotions();
    // The motions were just cleared, so a hand-back left waiting would dispatch a drop on the next
    // frame.
    dropHandBack();
    dragged_ = false;
    setVisible(false);
    setPosition(bornInfo->x, bornInfo->y);
    setScale(1);
    setRotation(bornInfo->rotation);
    container->addChild(self());
    bornInfo->times = 0;
    log(this, "reborn", x(), y(), parentName(*container));
    // Calling reborn again during the wait restarts the count above without registering a second
    // listener.
    if (!rebornListening_) {
        core::Ticker::getInstance().addListener(tickListener_);
        rebornListening_ = true;
    }
}

// Makes the same test as reborn, so a caller can learn beforehand whether reborn would move the
// item or give up.
bool InteractiveObj::leavesWhenReborn() const {
    rt::NodePtr birthParent = bornInfo ? bornInfo->parent.lock() : nullptr;
    return birthParent && birthParent->asContainer();
}

void InteractiveObj::doReborn(const rt::RecordPtr& tick) {
    if (!bornInfo) {
        leaveTicker();
        return;
    }
    // With ticks of 40 ms the 25th reaches 1000 and ends the wait.
    bornInfo->times += tick ? tick->number("dt") : 0;
    if (bornInfo->times < kRebornWait) return;
    leaveTicker();
    setY(y() - kRebornDrop);
    setVisible(true);
    // Measured after the lift, so the fall ends at the birth height. At 100 px it stays under
    // kBreakDistance and cannot break the item.
    moveBy(0, kRebornDrop);
    // The offset sorts the item by where it will land, not by its raised position.
    if (auto* container = parent()) vo::SortChildren::sort(*container, *this, rt::Point{0, kRebornDrop});
}

void InteractiveObj::leaveTicker() {
    if (!rebornListening_) return;
    core::Ticker::getInstance().removeListener(tickListener_);
    rebornListening_ = false;
}

void InteractiveObj::destroy() {
    // Makes a second call harmless. The frame listener stays, so motions still run on an item that
    // can no longer be pressed.
    if (!pressable_) return;
    MouseTouch::removeEventListener(*this, rt::MouseEvent::MOUSE_DOWN, pressListener_);
    pressable_ = false;
}

// --- geometry

rt::Rect InteractiveObj::getValidRect(const rt::DisplayObject& target) const {
    rt::Rect r = areaRect ? *areaRect : getBounds(this);
    // Adding only the position leaves the item's own scale and rotation out, so the enlargement
    // while selected does not widen the rectangle its parent sees.
    rt::Point a{r.left() + x(), r.top() + y()}, b{r.right() + x(), r.bottom() + y()};
    if (const rt::DisplayObjectContainer* p = parent()) {
        a = p->localToGlobal(a);
        b = p->localToGlobal(b);
    }
    a = target.globalToLocal(a);
    b = target.globalToLocal(b);
    rt::Rect out{a.x, a.y, b.x - a.x, b.y - a.y};
    // A mirrored target swaps the corners: from 50 to 20 gives width -30, turned into x 20 and
    // width 30.
    if (out.width < 0) {
        out.x += out.width;
        out.width = -out.width;
    }
    if (out.height < 0) {
        out.y += out.height;
        out.height = -out.height;
    }
    return out;
}

bool InteractiveObj::isInView() {
    const rt::DisplayObjectContainer* p = parent();
    if (!p || !stage()) return false;
    // Both rectangles are in the parent's coordinates.
    return getBounds(p).intersects(controller::ScreenSolution::getInstance().getViewport(*p));
}

// --- features nothing starts

void InteractiveObj::doPack(int paperFrame) {
    if (!canPack) return;
    rt::NodePtr keep = self();  // the box takes its place
    vo::GameData::doPack();
    createBornInfo();
    rt::DisplayObjectContainer* holder = parent();
    std::shared_ptr<InteractiveObj> box = makeGiftBox && holder ? makeGiftBox(*this, paperFrame) : nullptr;
    if (!box || !holder) return;
    rt::Rect r = getValidRect(*holder);
    box->setPosition(r.x + r.width / 2, r.y + r.height / 2);
    // The box goes in at the item's own depth, and the item leaves only once that has worked.
    if (!holder->addChildAt(box, holder->getChildIndex(this))) return;
    removeFromParent();
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = box;
    record->curPoint = box->parent()->localToGlobal({box->x(), box->y()});
    record->touchedPoint = {box->x(), box->y()};
    events::DragEvent drop(events::DragEvent::DRAG_DROP, nullptr, record);
    box->dispatchEvent(drop);
    box->giftIn();
}

void InteractiveObj::giftIn() {
    auto clip = rt::nodeAs<rt::MovieClip>(rt::assets().instantiate("PACK_ANI"));
    if (!clip) return;
    // The clip keeps this script, so a strong pointer inside it would keep the clip alive for
    // good.
    std::weak_ptr<rt::MovieClip> weak = clip;
    clip->addFrameScript(clip->totalFrames(), [weak] {
        if (auto c = weak.lock()) {
            c->stop();
            c->removeFromParent();
        }
    });
    addChild(clip);
}

std::shared_ptr<InteractiveObj> InteractiveObj::clone() {
    std::string name = rt::ClassRegistry::instance().className(*this);
    // Copying needs a registered class. The copy is returned without a parent, and motions or a
    // waiting completion are not carried over.
    if (name.empty()) return nullptr;
    auto copy = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create(name));
    if (!copy) return nullptr;
    if (bornInfo) {
        copy->setPosition(bornInfo->x, bornInfo->y);
        copy->setScale(bornInfo->scaleX);
        copy->setRotation(bornInfo->rotation);
    }
    copy->setPosition(x(), y());
    copy->setScaleX(scaleX());
    copy->setScaleY(scaleY());
    return copy;
}

}  // namespace hospital::ui::base
