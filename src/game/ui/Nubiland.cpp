/*
 * Scrolls two map copies as one endless strip and turns a press that hardly moves into opening a
 * place. show() puts the press listener on each copy; onPress notes which copy is held and starts
 * the ticker and the stage listeners; onMove only records the pointer, and onTick moves the maps
 * through step(). After onRelease the ticker runs on until friction has used up the speed. Scale
 * and scroll limits come from firstLayout(), which the first show() runs before any press can
 * arrive. Parts are looked up by name at each use, and a missing one is skipped.
 */
#include "game/ui/Nubiland.h"

#include <cmath>

#include "game/Classes.h"
#include "game/Linkage.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/GDTController.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Ticker.h"
#include "game/vo/GameData.h"
#include "runtime/base/random.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/native/links.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {

using controller::ScreenSolution;
using core::Ticker;

namespace {

constexpr const char* COPIES[] = {"mapView", "mapView1"};
constexpr double PULSE_SCALE = 1.2;

std::string numbered(const char* part, int i) {
    return part + std::to_string(i);
}

}  // namespace

// The two arrays run in the same order, and entry i goes to row i + 1, so a place number indexes
// its row directly: place 3 reads "学校" and the "school" links. Row 0 stays empty.
std::array<MapPlace, Nubiland::PLACES> Nubiland::defaultConfigs() {
    // Placeholders until a deployment names the maker's apps and their store pages.
    const char* names[] = {"超市", "机场", "学校", "农场", "餐厅"};
    const char* ids[] = {"supermarket", "airport", "school", "farm", "restaurant"};
    std::array<MapPlace, PLACES> rows;
    for (int i = 0; i < 5; ++i)
        rows[static_cast<std::size_t>(i + 1)] = {
            names[i], std::string("https://apps.example.invalid/app/") + ids[i],
            std::string("https://play.example.invalid/store/apps/details?id=com.example.") + ids[i]};
    return rows;
}

const std::shared_ptr<Nubiland>& Nubiland::getInstance() {
    static const std::shared_ptr<Nubiland> instance = [] {
        // The classes are registered first because the next call makes the screen by its class
        // name.
        registerClasses();
        return makeLinked<Nubiland>(CLASS_NAME);
    }();
    return instance;
}

Nubiland::~Nubiland() {
    // The tick listener is bound to this object, so it must be gone from the ticker before the
    // object is.
    stopTicking();
}

void Nubiland::onConstructed() {
    stop();
    const bool android = vo::GameData::isAndroid();
    for (int c = 0; c < 2; ++c) {
        rt::DisplayObjectContainer* map = copy(c);
        if (!map) continue;
        playContent(*map, false);  // a hidden map does not animate
        // The areas are made transparent rather than invisible. pick() tests their bounds and not
        // their look, so they still take taps.
        for (int i = 1; i <= PLACES; ++i)
            if (rt::NodePtr area = map->getChildByName(numbered("b", i))) area->setAlpha(0);
        // Parts d1 to d5 show on Android alone, and pick() relies on that visibility to decide
        // whether they take a tap.
        for (int i = 1; i < PLACES; ++i)
            if (rt::NodePtr part = map->getChildByName(numbered("d", i))) part->setVisible(android);
    }
    if (rt::NodePtr back = getChildByName("btnBack")) {
        if (auto* group = back->asContainer()) group->setMouseChildren(false);
        back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
    }
    setVisible(false);
}

// Gives null when the copy is missing or is no container, so callers test the result. The index
// must be 0 or 1.
rt::DisplayObjectContainer* Nubiland::copy(int i) const {
    rt::NodePtr node = getChildByName(COPIES[i]);
    return node ? node->asContainer() : nullptr;
}

void Nubiland::show() {
    LogApp::getInstance().logEvent(OPEN_EVENT);
    rt::NodePtr back = getChildByName("btnBack");
    if (back) back->setVisible(false);
    // The first opening lays the screen out and shows no advert; each later one asks for the
    // interstitial and keeps the layout already made.
    if (isFirst_)
        firstLayout();
    else
        controller::GDTController::getInstance().showInterstitial();
    for (int c = 0; c < 2; ++c) {
        rt::DisplayObjectContainer* map = copy(c);
        if (!map) continue;
        playContent(*map, true);
        MouseTouch::addEventListener(*map, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Nubiland::onPress));
        // The random part of the duration keeps the markers from pulsing in step. The tweens
        // repeat without end, so close() has to kill them.
        for (int i = 1; i <= PLACES; ++i)
            if (rt::NodePtr marker = map->getChildByName(numbered("s", i)))
                rt::Tween::to(marker, 0.5 + rt::random::next() * 0.5,
                              {{"scaleX", PULSE_SCALE}, {"scaleY", PULSE_SCALE}}, {.repeat = -1, .yoyo = true});
    }
    if (back) back->setVisible(true);
    setVisible(true);
}

void Nubiland::firstLayout() {
    const rt::Rect view = ScreenSolution::getInstance().getViewport(*this);
    // The scale fits the design height of 1080 to the view: a view 720 high gives 2/3, and the
    // button offsets, the map width and the tap distance shrink with it.
    s_ = view.height / 1080;
    if (rt::NodePtr hook = getChildByName("hookLayer")) {
        hook->setPosition(view.x, view.y);
        hook->setWidth(view.width);
        hook->setHeight(view.height);
    }
    rt::DisplayObjectContainer* first = copy(0);
    rt::DisplayObjectContainer* second = copy(1);
    for (rt::DisplayObject* node : {static_cast<rt::DisplayObject*>(first), static_cast<rt::DisplayObject*>(second),
                                    getChildByName("btnBack").get()})
        if (node) node->setScale(s_);
    if (rt::NodePtr back = getChildByName("btnBack")) back->setPosition(view.x + 98 * s_, view.y + 98 * s_);
    mapWidth_ = MAP_WIDTH * s_;
    if (first && second) {
        first->setPosition(view.x - 100 * s_, view.y);
        second->setPosition(first->x() + mapWidth_, view.y);
        maxX_ = first->x();
    }
    // Between minX_ and maxX_ the held copy needs no wrapping. For a view 1920 wide and 1080 high
    // starting at x 0, maxX_ is -100 and minX_ is -100 + 1920 - 4294 = -2474.
    minX_ = maxX_ + view.width - mapWidth_;
    isFirst_ = false;
}

void Nubiland::onPress(rt::Event& event) {
    auto* pressed = event.currentTargetAs<rt::DisplayObject>();
    rt::DisplayObjectContainer* first = copy(0);
    rt::DisplayObjectContainer* second = copy(1);
    if (!pressed || !first || !second) return;
    // The held copy leads and the other is placed relative to it. A new press replaces the old
    // one, and from then on moves and releases of other pointers are ignored.
    press_ = {MouseTouch::pointerId(event), globalToLocal(MouseTouch::stagePoint(event)), pressed,
              pressed == first ? static_cast<rt::DisplayObject*>(second) : first};
    // Both values start at the press point, so a tick before the first move shifts nothing.
    curVal_ = lastVal_ = press_.at.x;
    speed_ = 0;
    isDraging_ = true;
    if (!ticking_) {
        Ticker::getInstance().addListener(rt::bind(this, &Nubiland::onTick));
        ticking_ = true;
    }
    if (rt::Stage* s = stage(); s && !stageListening_) {
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &Nubiland::onMove));
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Nubiland::onRelease));
        stageListening_ = true;
    }
}

// Several moves between two ticks merge into one step, since onTick looks only at the latest
// position.
void Nubiland::onMove(rt::Event& event) {
    if (MouseTouch::pointerId(event) != press_.id) return;
    curVal_ = globalToLocal(MouseTouch::stagePoint(event)).x;
}

void Nubiland::onRelease(rt::Event& event) {
    if (MouseTouch::pointerId(event) != press_.id) return;
    const rt::Point global = MouseTouch::stagePoint(event);
    const rt::Point at = globalToLocal(global);
    // Distance is measured from press to release in this screen's coordinates, so the limit is
    // scaled too: at scale 0.5 a tap may stray less than 25.
    if (std::hypot(at.x - press_.at.x, at.y - press_.at.y) < TAP_DISTANCE * s_) pick(global);
    if (rt::Stage* s = stage(); s && stageListening_) {
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &Nubiland::onMove));
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &Nubiland::onRelease));
    }
    stageListening_ = false;
    isDraging_ = false;
}

// While dragging, the maps follow the pointer exactly and the speed is only measured. After
// release that last speed carries them on, losing a tenth per tick: from 1 px per ms it falls
// below 0.05 on the 29th tick, which still makes its own small step.
void Nubiland::onTick(const rt::RecordPtr& tick) {
    const double dt = tick->number("dt");
    if (isDraging_) {
        const double delta = curVal_ - lastVal_;
        // A move measured over no time keeps the speed it had.
        if (dt > 0) speed_ = delta / dt;
        lastVal_ = curVal_;
        step(delta);
        speed_ = std::min(MAX_SPEED, speed_);
        return;
    }
    speed_ *= FRICTION;
    const double delta = speed_ * dt;
    if (std::abs(speed_) < STOP_SPEED) stopTicking();
    step(delta);
}

// Past either limit the other copy is set exactly one map width away, on the side that is opening
// up; otherwise it moves along by the same delta. With the limits -2474 and -100, a held copy at
// -2500 puts the other at 1794, and one at -50 puts it at -4344.
void Nubiland::step(double delta) {
    rt::DisplayObject* pressed = press_.pressed;
    rt::DisplayObject* other = press_.other;
    if (!pressed || !other || !std::isfinite(delta)) return;
    pressed->setX(pressed->x() + delta);
    if (pressed->x() < minX_)
        other->setX(pressed->x() + mapWidth_);
    else if (pressed->x() > maxX_)
        other->setX(pressed->x() - mapWidth_);
    else
        other->setX(other->x() + delta);
}

void Nubiland::stopTicking() {
    if (!ticking_) return;
    // The listener is bound afresh here, so removal depends on two bindings of the same object and
    // method counting as equal.
    Ticker::getInstance().removeListener(rt::bind(this, &Nubiland::onTick));
    ticking_ = false;
}

void Nubiland::pick(rt::Point global) {
    auto* map = dynamic_cast<rt::DisplayObjectContainer*>(press_.pressed);
    if (!map) return;
    const rt::Stage* root = stage();
    auto hits = [&](const rt::NodePtr& part) { return part && part->getBounds(root).contains(global); };
    // Places are tried in rising order and the first hit wins, so where parts overlap the lower
    // number opens.
    for (int i = 1; i <= PLACES; ++i) {
        rt::NodePtr android = i < PLACES ? map->getChildByName(numbered("d", i)) : nullptr;
        if (hits(map->getChildByName(numbered("s", i))) || hits(map->getChildByName(numbered("b", i))) ||
            (android && android->visible() && hits(android))) {
            openPlace(i);
            return;
        }
    }
}

void Nubiland::openPlace(int place, const char* event) {
    // Place 6 has no row: configs_ ends at index 5, so this test must come before the lookup.
    if (place == PLACES) {
        goGame(event ? event : HOSPITAL_EVENT);
        return;
    }
    const MapPlace& row = configs_[static_cast<std::size_t>(place)];
    LogApp::getInstance().logEvent(event ? std::string(event) : PLACE_EVENT + row.name);
    rt::openLink(vo::GameData::isAndroid() ? row.android : row.ios);
}

void Nubiland::goGame(const char* event) {
    // The map is already hidden and its pulses stopped when listeners of the event run.
    close();
    rt::Event go(GO_GAME, true);
    dispatchEvent(go);
    LogApp::getInstance().logEvent(event);
}

void Nubiland::playContent(rt::DisplayObjectContainer& map, bool play) {
    rt::NodePtr layer = map.getChildByName("content");
    auto* content = layer ? layer->asContainer() : nullptr;
    for (int i = 0; content && i < content->numChildren(); ++i)
        if (auto* clip = dynamic_cast<rt::MovieClip*>(content->getChildAt(i).get())) {
            if (play)
                clip->play();
            else
                clip->stop();
        }
}

void Nubiland::close() {
    for (int c = 0; c < 2; ++c)
        if (rt::DisplayObjectContainer* map = copy(c)) {
            MouseTouch::removeEventListener(*map, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &Nubiland::onPress));
            playContent(*map, false);  // they stand where they were until the next opening
        }
    stopPulses();
    setVisible(false);
}

void Nubiland::stopPulses() {
    for (int c = 0; c < 2; ++c)
        if (rt::DisplayObjectContainer* map = copy(c))
            for (int i = 1; i <= PLACES; ++i)
                if (rt::NodePtr marker = map->getChildByName(numbered("s", i))) {
                    rt::Tween::killTweensOf(marker);
                    // A killed pulse leaves its marker at some size in between; resetting it lets
                    // the next show() start from 1 again.
                    marker->setScale(1);
                }
}

void Nubiland::lowerBackdrop() {
    if (rt::NodePtr hook = getChildByName("hookLayer")) setChildIndex(hook.get(), 0);
}

void Nubiland::onNamedPart(const std::string& partName) {
    if (partName.empty()) return;
    const char last = partName.back();
    if (last < '0' || last > '9') return;
    // Only the last character counts, so "b13" acts as 3. Since 4 and 5 are taken first, the store
    // branch gets 1 to 3, while 0 and 6 to 9 are merely logged.
    const int digit = last - '0';
    if (digit == 4) {
        goGame("地图页面-进入游戏");
    } else if (digit == 5) {
        LogApp::getInstance().logEvent("地图页面-预览");
        if (rt::NodePtr hook = getChildByName("hookLayer"); hook && numChildren() > 2) setChildIndex(hook.get(), 2);
    } else if (digit >= 1 && digit < PLACES) {
        openPlace(digit, "地图页面-下载其他过家家");
    } else {
        LogApp::getInstance().logEvent("地图页面-下载其他过家家");  // a row without a link
    }
}

}  // namespace hospital::ui
