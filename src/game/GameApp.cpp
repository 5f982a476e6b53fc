/*
 * Runs the game screen: it builds the stacked layers and the floors, moves the camera, routes
 * dragged things and answers the events that reach it. A finger on the scene slides the camera,
 * which moves all floors together or, while a room is shown, that room alone. A dragged thing
 * moves to the drag layer until release, then goes to the character panel or to the place shown.
 * curStore decides what that place is, and with it the camera's limits and the dark layer in use.
 * Timed motion hangs on ticker listeners that are added when it starts and removed when it ends.
 */
#include "game/GameApp.h"

#include <algorithm>
#include <cmath>

#include "game/IPersonPanel.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/effect/UnlockEffects.h"
#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "game/ui/TreasureMap.h"
#include "game/ui/base/BalloonBomb.h"
#include "game/ui/DestroyVirus.h"
#include "game/ui/TreatEye.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/DropTarget.h"
#include "game/ui/base/FoodItem.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/LiftRide.h"
#include "game/ui/base/Person.h"
#include "game/ui/maxituan/LionPlay.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreSwitch.h"
#include "game/ui/youleshi/MousePlay.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/random.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital {

using controller::ScreenSolution;
using core::Ticker;
using ui::base::BaseFloor;
using ui::base::DarkLayer;
using ui::base::DropTarget;
using ui::base::InteractiveObj;
using vo::TouchedPointItemPtr;

namespace {

// The payload record of a game event, or null.
rt::RecordPtr payloadOf(rt::Event& event) {
    auto* ex = dynamic_cast<events::ExEvent*>(&event);
    return ex ? ex->data().asRecord() : nullptr;
}

// Views that are not an InteractiveObj are passed over. A dragged thing gets DragStart, any number
// of DragMove, then DragStop and Handled, in that order.
void tell(const rt::NodePtr& view, const char* type) {
    if (auto* item = dynamic_cast<InteractiveObj*>(view.get())) item->doAction(InteractiveObj::action(type));
}

// Both flags are needed: the first covers the layer itself, the second what lies inside it.
void noInput(rt::Sprite& layer) {
    layer.setMouseEnabled(false);
    layer.setMouseChildren(false);
}

// A clip that plays once and rests on its last frame.
void playOnce(const rt::NodePtr& node) {
    auto* clip = dynamic_cast<rt::MovieClip*>(node.get());
    if (!clip || clip->totalFrames() <= 1) return;
    // The script is held by the clip it stops, so the plain pointer lasts as long as the script
    // does. A clip of one frame has returned above, being at rest already.
    clip->addFrameScript(clip->totalFrames(), [clip] { clip->stop(); });
    clip->gotoAndPlay(1);
}

}  // namespace

// The game screen as the lift's ride and the room switch see it.
class GameApp::Hosts : public ui::base::ILiftHost, public ui::stores::IStoreHost {
public:
    explicit Hosts(GameApp& game) : game_(game) {}

    void releaseAllDrag() override { game_.releaseAllDrag(); }
    int curFloor() const override { return game_.curFloor(); }
    void setCurFloor(int floor) override { game_.setCurFloor(floor); }
    // The index is not checked: it must lie in 0 to FLOORS - 1, and init must have filled the
    // records.
    vo::FloorVo& floorVo(int index) override { return *game_.floorVos_[static_cast<std::size_t>(index)]; }
    void setFloorsInput(bool on) override { game_.view->setMouseChildren(on); }

    void stopPanelSlide() override { game_.stopPanelSlide(); }
    void showBack(bool mapShown) override { ui::CrossPromo::getInstance()->showBack(mapShown); }
    ui::stores::IPlaceRecords* records() override {
        // Null when there is no panel or the panel keeps no records, so callers have to test the
        // result.
        return dynamic_cast<ui::stores::IPlaceRecords*>(game_.personPanel.get());
    }
    rt::DisplayObjectContainer& view() override { return *game_.view; }
    rt::DisplayObjectContainer& viewDarkLayer() override { return *game_.viewDarkLayer; }
    rt::DisplayObjectContainer& storeLayer() override { return *game_.storeLayer; }
    rt::DisplayObjectContainer& storeDarkLayer() override { return *game_.storeDarkLayer; }
    rt::DisplayObject& fadeLayer() override { return *game_.darkLayer; }
    void storeShown(const ui::stores::StoreInfo* room) override {
        // Setting curStore redirects the camera, the drops and the lamps to the room, and null
        // gives them back to the current floor. The three fields change together because
        // lowerBound pairs curStore with storeMinX, and setCameraX moves the room and its dark
        // layer in step.
        game_.curStore = room ? room->view : nullptr;
        game_.curStoreDark = room ? room->dark : nullptr;
        game_.storeMinX = room ? room->minX : 0;
    }

private:
    GameApp& game_;
};

const std::shared_ptr<GameApp>& GameApp::getInstance() {
    // Never destroyed: its floors hold subscribers of services that may be gone at exit.
    static const auto* instance = new std::shared_ptr<GameApp>(std::make_shared<GameApp>());
    return *instance;
}

GameApp::GameApp() {
    // The order of this list is the stacking order, from the floors at the bottom to the black
    // fade layer on top. init later slips the character panel in just below the drag layer.
    for (auto* layer : {&view, &storeLayer, &dragLayer, &viewDarkLayer, &storeDarkLayer, &effectLayer, &darkLayer}) {
        *layer = std::make_shared<rt::Sprite>();
        addChild(*layer);
    }
    view->setName("view");
    storeLayer->setName("storeLayer");
    dragLayer->setName("dragLayer");
    viewDarkLayer->setName("viewDarkLayer");
    storeDarkLayer->setName("storeDarkLayer");
    effectLayer->setName("effectLayer");
    darkLayer->setName("darkLayer");
    // The dark layers lie above the floors and rooms, so with input on they would catch fingers
    // meant for the things beneath them.
    noInput(*viewDarkLayer);
    noInput(*storeDarkLayer);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &GameApp::onAdded));
}

GameApp::~GameApp() {
    // The lift and the room switch were built on a reference to *hosts_, so they go while it still
    // stands.
    lift_.reset();
    stores_.reset();
    ScreenSolution::getInstance().removeListener(rt::bind(this, &GameApp::onResize));
    Ticker& ticker = Ticker::getInstance();
    // Any of these may still be on the ticker if the screen goes in the middle of a slide or drag,
    // and a later tick would then reach a dead object.
    for (auto fn : {&GameApp::doTick, &GameApp::checkDrag, &GameApp::personMove, &GameApp::autoBack,
                    &GameApp::floorSlide, &GameApp::onTickTask})
        ticker.removeListener(rt::bind(this, fn));
    // Cleared only if it is still this screen's layer, so a layer set by another instance is left
    // in place.
    if (vo::GameData::dragLayer == dragLayer) vo::GameData::dragLayer = nullptr;
}

void GameApp::onAdded(rt::Event& event) {
    // The flag keeps a second adding to the stage from building the floors and listeners again.
    if (event.target() != this || initialised_) return;
    initialised_ = true;
    init();
}

void GameApp::init() {
    ScreenSolution& screen = ScreenSolution::getInstance();
    screen.addListener(rt::bind(this, &GameApp::onResize));
    // The scale must be set before the corners are measured below, because they are taken in this
    // screen's own coordinates and screenWidth follows from them.
    onResize(nullptr);

    vo::GameData::dragLayer = dragLayer;
    setCurFloor(0);
    rt::Point left = screen.getTopLeft(*this), right = screen.getBottomRight(*this);
    screenWidth = right.x - left.x;
    darkLayer->graphics().clear();
    darkLayer->graphics().beginFill(0x000000);
    darkLayer->graphics().drawRect(left.x, left.y, screenWidth, FLOOR_HEIGHT);
    darkLayer->setVisible(false);
    hosts_ = std::make_unique<Hosts>(*this);
    stores_ = std::make_unique<ui::stores::StoreSwitch>(*hosts_, screenWidth);
    lift_ = std::make_unique<ui::base::LiftRide>(*hosts_);
    // The leftmost camera position, where the hall's right edge meets the screen's. A hall 3000
    // wide on a screen 1000 wide gives -2000.
    minX = screenWidth - HALL_WIDTH;
    maxX = 0;

    for (int i = 0; i < FLOORS; ++i) {
        auto record = std::make_unique<vo::FloorVo>();
        record->container = view;
        record->darkContainer = viewDarkLayer;
        auto floor = std::dynamic_pointer_cast<BaseFloor>(
            rt::ClassRegistry::instance().create("ui.floors.Floor" + std::to_string(i + 1)));
        if (!floor) floor = std::make_shared<BaseFloor>();
        // Floors stack upwards: floor index i sits i heights above the first. Moving the first
        // floor down by i * FLOOR_HEIGHT therefore brings floor i into view, which the lift, snap
        // and slide sums rely on.
        floor->setPosition(START_X, -i * FLOOR_HEIGHT);
        record->setView(floor);
        record->dark = std::dynamic_pointer_cast<DarkLayer>(
            rt::ClassRegistry::instance().create("ui.floors.Dark" + std::to_string(i + 1)));
        if (record->dark) record->dark->setPosition(START_X, -i * FLOOR_HEIGHT);
        record->setY(-i * FLOOR_HEIGHT);
        record->setX(START_X);
        floorVos_[static_cast<std::size_t>(i)] = std::move(record);
    }

    // Without a factory there is no panel. The code below copes with that: panel() gives null, and
    // endDrag then sends characters straight to the place shown.
    if (makePersonPanel) personPanel = makePersonPanel();
    if (personPanel) {
        personPanel->addEventListener(IPersonPanel::PERSON_PANEL_MOVE, rt::bind(this, &GameApp::onPersonPanelMove));
        personPanel->setX(PANEL_X);
        // Inserting at the drag layer's index pushes that layer up by one, so a dragged character
        // passes in front of the panel.
        addChildAt(personPanel, getChildIndex(dragLayer.get()));
    }

    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &GameApp::onDown));
    addEventListener(events::DragEvent::DRAG_START, rt::bind(this, &GameApp::onDragStart));
    addEventListener(events::DragEvent::DRAG_DROP, rt::bind(this, &GameApp::onDragDrop));
    addEventListener("Lamp", rt::bind(this, &GameApp::onLamp));
    addEventListener("ShowSmoke", rt::bind(this, &GameApp::onShowSmoke));
    addEventListener("UnlockEffect", rt::bind(this, &GameApp::onUnlockEffect));
    addEventListener("UnlockEffect2", rt::bind(this, &GameApp::onUnlockEffect2));
    addEventListener("UnlockComplete", rt::bind(this, &GameApp::onUnlockComplete));
    addEventListener("TreatEye", rt::bind(this, &GameApp::onTreatEye));
    addEventListener("XianWeiJing", rt::bind(this, &GameApp::onXianWeiJing));
    addEventListener("PlayAnimation", rt::bind(this, &GameApp::onPlayAnimation));
    addEventListener("EnterStore", rt::bind(this, &GameApp::onEnterStore));
    addEventListener("PersonInDoor", rt::bind(this, &GameApp::onPersonInDoor));
    addEventListener("EVINDICATOR", rt::bind(this, &GameApp::onEvIndicator));
    addEventListener("EV", rt::bind(this, &GameApp::onEv));
    addEventListener("BalloonBombed", rt::bind(this, &GameApp::onBalloonBombed));
    addEventListener("ShowEgg", rt::bind(this, &GameApp::onShowEgg));

    // The share of a pull that still counts beyond a bound: a margin of 100 on a screen 1000 wide
    // gives 0.1. The test guards the division when no width is known.
    factor = screenWidth > 0 ? MARGIN / screenWidth : 1;
}

void GameApp::onResize(const rt::RecordPtr&) {
    double h = ScreenSolution::getInstance().curH();
    // With no height yet the old scale stays, as a scale of 0 would make the screen vanish and
    // spoil the measuring in init.
    if (h <= 0) return;
    // FLOOR_HEIGHT units fill the screen's height, so a curH of half that gives a scale of 0.5.
    // Both axes take the same factor and the width shown varies instead.
    setScaleX(h / FLOOR_HEIGHT);
    setScaleY(h / FLOOR_HEIGHT);
}

void GameApp::onStart(const rt::RecordPtr& data) {
    ClipActivity::onStart(data);
    controller::sound::SoundCtrller::getInstance().showMusic("BG_GAME");
    if (floorVos_[0] && floorVos_[0]->view()) floorVos_[0]->view()->onStart();
    LogApp::getInstance().startTimer(std::string(FLOOR_NAME[0]) + "计时");
}

void GameApp::startTask() {
    // Removed before it is added, so a repeated call leaves one listener and not two. The same
    // pairing is used for the slides below.
    Ticker::getInstance().removeListener(rt::bind(this, &GameApp::onTickTask));
    Ticker::getInstance().addListener(rt::bind(this, &GameApp::onTickTask));
}

void GameApp::onTickTask(const rt::RecordPtr& tick) { onTick(tick); }

// curFloor_ and GameData::floor must stay equal, so floor changes go through here. Out-of-range
// numbers are pulled to the nearest floor: -1 becomes 0.
void GameApp::setCurFloor(int floor) {
    curFloor_ = std::clamp(floor, 0, FLOORS - 1);
    vo::GameData::floor = curFloor_;
}

IPersonPanel* GameApp::panel() const { return dynamic_cast<IPersonPanel*>(personPanel.get()); }

// A shown room takes precedence over the floor behind it. The result may be null, and callers test
// it before handing over a drop.
BaseFloor* GameApp::currentPlace() const {
    if (curStore) return curStore.get();
    const auto& record = floorVos_[static_cast<std::size_t>(curFloor_)];
    return record ? record->view().get() : nullptr;
}

DarkLayer* GameApp::currentDark() const {
    if (curStore) return curStoreDark.get();
    const auto& record = floorVos_[static_cast<std::size_t>(curFloor_)];
    return record ? record->dark.get() : nullptr;
}

// --- the camera

double GameApp::cameraX() const {
    if (curStore) return curStore->x();
    // The first floor stands for them all, since setCameraX gives every record the same x.
    return floorVos_[0] ? floorVos_[0]->x() : 0;
}

double GameApp::lowerBound() const { return (curStore ? storeMinX : minX) - MARGIN; }

// A room and its dark layer are placed and updated here directly, while the floors move through
// their records. The early return leaves the hall's camera where it was, so it is unchanged on
// coming back from the room.
void GameApp::setCameraX(double x) {
    if (curStore) {
        curStore->setX(x);
        curStore->update();
        if (curStoreDark) {
            curStoreDark->setX(x);
            curStoreDark->update();
        }
        return;
    }
    for (auto& record : floorVos_)
        if (record) record->setX(x);
}

void GameApp::moveFloors(const std::string& prop, double delta, bool allowLimit) {
    if (prop != "x" || !floorVos_[0]) return;
    double c = cameraX(), lo = lowerBound(), hi = upperBound();
    double next;
    // Take bounds of -2000 and 0, a camera at -1990 and a delta of -30. Without allowLimit it
    // stops at -2000; with it, it reaches -2020, because the test looks at the position before the
    // move. A further -30 with a factor of 0.1 adds only -3, giving -2023.
    if (allowLimit) {
        if (c > hi || c < lo) delta *= factor;
        next = c + delta;
    } else {
        next = std::clamp(c + delta, lo, hi);
    }
    setCameraX(next);
}

// --- the finger slide

void GameApp::onDown(rt::Event& event) {
    // No slide starts under the fade, during the opening tour or while another finger is already
    // sliding, so one finger at a time owns the slide fields.
    if (darkLayer->visible() || isSliding_ || touring_) return;
    curVal_ = 0;
    isSliding_ = true;
    speed_ = 0;
    slideDir_ = 0;
    int id = MouseTouch::pointerId(event);
    slideByMouse_ = id == vo::Constant::DEFAULT_TOUCHED_ID;
    if (!slideByMouse_) touchedId_ = id;
    touchedPt_ = globalToLocal(MouseTouch::stagePoint(event));
    curPt_ = lastPt_ = touchedPt_;
    Ticker& ticker = Ticker::getInstance();
    ticker.removeListener(rt::bind(this, &GameApp::doTick));
    ticker.addListener(rt::bind(this, &GameApp::doTick));
    ticking_ = true;
    if (rt::Stage* s = stage()) {
        // Move and release are heard on the stage, so the slide still ends when the finger lifts
        // over something outside this screen.
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &GameApp::onSlideMove));
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &GameApp::onSlideUp));
    }
}

void GameApp::onSlideMove(rt::Event& event) {
    if (darkLayer->visible()) return;
    if (!slideByMouse_ && MouseTouch::pointerId(event) != touchedId_) return;
    rt::Point p = globalToLocal(MouseTouch::stagePoint(event));
    curPt_ = p;
    // The direction is settled by the first move and kept until release. A move of 3 across and 10
    // down gives 2 when vertical slides are allowed, otherwise 1; a tie also counts as horizontal.
    if (slideDir_ == 0) slideDir_ = allowVerticalSlide && std::abs(p.y - lastPt_.y) > std::abs(p.x - lastPt_.x) ? 2 : 1;
    if (slideDir_ == 2) {
        // The vertical slide: the floors follow the finger, snapping to a floor on release.
        double dy = p.y - lastPt_.y;
        lastPt_ = p;
        setFloorsY(floorVos_[0]->y() + dy);
        return;
    }
    double dx = p.x - lastPt_.x;
    lastPt_ = p;
    curVal_ = dx;
    // During a glide the finger does not move the camera, but lastPt_ has already followed it
    // above, so the camera does not jump when the glide ends under a moving finger.
    if (!gliding_) moveFloors("x", dx, true);
}

void GameApp::onSlideUp(rt::Event& event) {
    if (!slideByMouse_ && MouseTouch::pointerId(event) != touchedId_) return;
    if (rt::Stage* s = stage()) {
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &GameApp::onSlideMove));
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &GameApp::onSlideUp));
    }
    // From here doTick stops measuring the finger and starts coasting with speed_. A vertical
    // slide, or a release beyond a bound, zeroes the speed first so that coasting adds nothing to
    // the snap or glide.
    isSliding_ = false;
    if (slideDir_ == 2) {
        speed_ = 0;
        snapToFloor();
        return;
    }
    double x = cameraX();
    if (gliding_) {
        speed_ = 0;
    } else if (x > upperBound()) {
        speed_ = 0;
        glideTo(upperBound());
    } else if (x < lowerBound()) {
        speed_ = 0;
        glideTo(lowerBound());
    }
}

// Brings the camera back to a bound after it was pulled too far. The bound waits in moveObj_->x so
// the end lands on it exactly. Snap and tour also write moveObj_->value, so a change that let two
// of these tweens run at once would make them overwrite each other.
void GameApp::glideTo(double bound) {
    moveObj_->x = bound;
    moveObj_->value = cameraX();
    gliding_ = true;
    glide_ = rt::Tween::to(rt::TweenTarget::fields(moveObj_, {{"value", &MoveObj::value}}), GLIDE_SECONDS,
                           {{"value", bound}},
                           {.ease = rt::ease::linear,
                            .onUpdate = [this] { setCameraX(moveObj_->value); },
                            .onComplete = [this] {
                                setCameraX(moveObj_->x);
                                gliding_ = false;
                            }});
}

// Works in two phases: while the finger is down it only measures speed, and after release it moves
// the camera until the speed has died away, then takes itself off the ticker.
void GameApp::doTick(const rt::RecordPtr& tick) {
    double dt = tick ? std::floor(tick->number("dt")) : 0;
    if (isSliding_) {
        if (dt > 0) {
            // The last finger step fades by 5 % a tick, so a finger that rests before lifting
            // leaves little speed. A step of 20 over 16 ms gives 19 / 16, about 1.19 units per ms,
            // before the cap.
            curVal_ *= 0.95;
            speed_ = std::clamp(curVal_ / dt, -MAX_SPEED, MAX_SPEED);
        }
        return;
    }
    // Coasting is held inside the bounds because allowLimit is off. At speed 1 and ticks of 16 ms
    // the camera moves 16, then 12.8, then 10.24, until the speed falls below MIN_SPEED.
    moveFloors("x", speed_ * dt);
    speed_ *= 0.8;
    if (std::abs(speed_) < MIN_SPEED) {
        speed_ = 0;
        Ticker::getInstance().removeListener(rt::bind(this, &GameApp::doTick));
        ticking_ = false;
    }
}

// --- vertical moves of the floors

void GameApp::setFloorsY(double floor1Y) {
    for (int i = 0; i < FLOORS; ++i)
        if (auto& record = floorVos_[static_cast<std::size_t>(i)]) record->setY(floor1Y - i * FLOOR_HEIGHT);
}

void GameApp::snapToFloor() {
    double y = floorVos_[0]->y();
    // Rounds to the nearest floor: 1.4 heights gives index 1 and 1.6 gives 2, and a pull past
    // either end is clamped. The current floor changes at once, before the tween has arrived, so a
    // drop meanwhile goes to the new floor.
    int floor = std::clamp(static_cast<int>(std::lround(y / FLOOR_HEIGHT)), 0, FLOORS - 1);
    setCurFloor(floor);
    moveObj_->value = y;
    rt::Tween::to(rt::TweenTarget::fields(moveObj_, {{"value", &MoveObj::value}}), SNAP_SECONDS,
                  {{"value", floor * FLOOR_HEIGHT}}, {.onUpdate = [this] { setFloorsY(moveObj_->value); }});
}

// The target counts from curFloor_, which changes on arrival and not during the ride, so asking
// for +1 twice in mid-ride still moves one floor. The distance left is measured from where the
// floors now are, so a new target can take over halfway.
void GameApp::slideFloors(int floors) {
    int target = std::clamp(curFloor_ + floors, 0, FLOORS - 1);
    if (target == curFloor_ && !floorSliding_) return;
    floorSlideTarget_ = target;
    floorSlideLeft_ = target * FLOOR_HEIGHT - floorVos_[0]->y();
    floorSliding_ = true;
    Ticker::getInstance().removeListener(rt::bind(this, &GameApp::floorSlide));
    Ticker::getInstance().addListener(rt::bind(this, &GameApp::floorSlide));
}

void GameApp::floorSlide(const rt::RecordPtr& tick) {
    double dt = tick ? tick->number("dt") : 0;
    double step = dt * PANEL_SLIDE_SPEED * (floorSlideLeft_ < 0 ? -1 : 1);
    // The last step is cut to the distance left: with 10 to go and a step of 16 the floors move 10
    // and land exactly. Only then is the new floor made current.
    if (std::abs(step) >= std::abs(floorSlideLeft_)) {
        setFloorsY(floorVos_[0]->y() + floorSlideLeft_);
        floorSlideLeft_ = 0;
        floorSliding_ = false;
        setCurFloor(floorSlideTarget_);
        Ticker::getInstance().removeListener(rt::bind(this, &GameApp::floorSlide));
        return;
    }
    setFloorsY(floorVos_[0]->y() + step);
    floorSlideLeft_ -= step;
}

void GameApp::handleEscalatorPerson(InteractiveObj& person, int direction) {
    int target = curFloor_ + direction;
    if (target < 0 || target >= FLOORS) return;
    BaseFloor* floor = floorVos_[static_cast<std::size_t>(target)]->view().get();
    if (!floor || !floor->container) return;
    // The character joins the next floor's container before the slide starts, so it travels with
    // that floor into view. Beyond the top or bottom floor nothing happens.
    DropTarget::moveInto(person, *floor->container);
    slideFloors(direction);
}

void GameApp::startTour() {
    if (!vo::GameData::showTurtorial || touring_) return;
    // Cleared at the start, so the tour does not run again on a second call, even one made while
    // it is under way.
    vo::GameData::showTurtorial = false;
    touring_ = true;
    setMouseChildren(false);
    double back = cameraX();
    setFloorsY(FLOOR_HEIGHT);  // floor 2 in view
    moveObj_->value = upperBound();
    setCameraX(moveObj_->value);
    tour_ = rt::Tween::to(rt::TweenTarget::fields(moveObj_, {{"value", &MoveObj::value}}), TOUR_SECONDS,
                          {{"value", lowerBound()}},
                          {.ease = rt::ease::linear,
                           .onUpdate = [this] { setCameraX(moveObj_->value); },
                           .onComplete = [this, back] {
                               // The tour moved the floors without touching curFloor_, so that
                               // still names the floor to return to, and back holds the camera's x
                               // from before.
                               setFloorsY(curFloor_ * FLOOR_HEIGHT);
                               setCameraX(back);
                               touring_ = false;
                               setMouseChildren(true);
                           }});
}

// --- the drag routing

bool GameApp::isDragging(const rt::DisplayObject* v) const {
    return std::any_of(dragedArr_.begin(), dragedArr_.end(), [v](const auto& d) { return d->view.get() == v; });
}

void GameApp::onDragStart(rt::Event& event) {
    auto* drag = dynamic_cast<events::DragEvent*>(&event);
    TouchedPointItemPtr record = drag ? drag->touchedPointItem() : nullptr;
    if (!record || !record->view) return;
    // One record per dragged thing: a second start for it would leave a record behind at its release.
    if (isDragging(record->view.get())) return;
    rt::NodePtr v = record->view;
    DropTarget::moveInto(*v, *dragLayer);
    // Read after the move into the drag layer, so it is in that layer's coordinates. touchedPoint
    // keeps this place from before the lift by dragOffsetY.
    rt::Point at{v->x(), v->y()};
    v->setY(at.y + ScreenSolution::getInstance().dragOffsetY());
    record->touchedPoint = at;
    rt::Point finger = dragLayer->globalToLocal(record->curPoint);
    // curPoint changes meaning here, from the finger's stage position to its offset from the view.
    // With the finger at 300,200 and the lifted view at 280,110 it becomes 20,90; a move to
    // 310,200 then puts the view at 290,110.
    record->curPoint = {finger.x - v->x(), finger.y - v->y()};
    dragedArr_.push_back(record);
    tell(v, "DragStart");
    // The first drag switches on the shared listeners for all fingers, and stopDragListening takes
    // them off with the last one.
    if (dragedArr_.size() == 1) {
        if (rt::Stage* s = stage()) {
            MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &GameApp::onDragMove));
            MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &GameApp::onDragStop));
        }
        dragAutoSpeed_ = 0;
        zoneMs_ = 0;
        Ticker::getInstance().addListener(rt::bind(this, &GameApp::checkDrag));
    }
}

void GameApp::onDragMove(rt::Event& event) {
    int id = MouseTouch::pointerId(event);
    auto it = std::find_if(dragedArr_.begin(), dragedArr_.end(), [id](const auto& d) { return d->touchedId == id; });
    if (it == dragedArr_.end()) return;
    rt::Point p = dragLayer->globalToLocal(MouseTouch::stagePoint(event));
    double w = AUTO_SCROLL_BAND * screenWidth;
    // The speed grows towards the edge. With a band of 100 on a screen 1000 wide, x 25 gives 0.75
    // of full speed and x 975 gives -0.75. Positive values move the scene right and so uncover
    // what lies to the left.
    if (p.x < w) dragAutoSpeed_ = (1 - p.x / w) * AUTO_SCROLL_SPEED;
    else if (p.x > screenWidth - w) dragAutoSpeed_ = (1 + (p.x - screenWidth) / w) * -AUTO_SCROLL_SPEED;
    else dragAutoSpeed_ = 0;
    lastDragPoint_ = p;
    // A copy of the pointer, because eatenOnMove may erase the entry and the iterator would no
    // longer be valid.
    TouchedPointItemPtr record = *it;
    record->view->setPosition(p.x - record->curPoint.x, p.y - record->curPoint.y);
    if (BaseFloor* place = currentPlace()) place->handleEnter(*record);
    tell(record->view, "DragMove");
    eatenOnMove(record);
}

bool GameApp::eatenOnMove(const TouchedPointItemPtr& record) {
    auto* food = dynamic_cast<ui::base::FoodItem*>(record->view.get());
    if (!food || !food->isEated()) return false;
    // The food leaves the drag before it is eaten and reborn, so neither the next move nor the
    // finger's release acts on it again.
    leaveDrag(record);
    food->doEatAndReborn();
    return true;
}

void GameApp::leaveDrag(const TouchedPointItemPtr& record) {
    std::erase(dragedArr_, record);
    if (dragedArr_.empty()) stopDragListening();
}

void GameApp::stopDragListening() {
    if (rt::Stage* s = stage()) {
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &GameApp::onDragMove));
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &GameApp::onDragStop));
    }
    Ticker::getInstance().removeListener(rt::bind(this, &GameApp::checkDrag));
    dragAutoSpeed_ = 0;
}

void GameApp::checkDrag(const rt::RecordPtr& tick) {
    double dt = tick ? tick->number("dt") : 0;
    // Run by the clock and not by finger moves, so the scene keeps scrolling while the finger
    // rests near an edge.
    if (dragAutoSpeed_ != 0) moveFloors("x", dragAutoSpeed_ * dt);
    // The drag zones at the top and bottom of the screen: held there, the drag rides one floor.
    if (!useDragZones) return;
    bool top = lastDragPoint_.y < DRAG_ZONE, bottom = lastDragPoint_.y > FLOOR_HEIGHT - DRAG_ZONE;
    if (!(top || bottom) || floorSliding_) {
        zoneMs_ = 0;
        return;
    }
    // The time restarts when the finger leaves the zones, while floors are sliding and after each
    // ride, so a second floor needs a full new hold. The top zone asks for +1 because higher
    // floors have higher indices.
    zoneMs_ += dt;
    if (zoneMs_ <= DRAG_ZONE_MS) return;
    zoneMs_ = 0;
    slideFloors(top ? 1 : -1);
}

// The panel is asked first, and only for characters; if it declines, the place shown takes the
// drop. Handled is sent either way, after the thing has its new holder.
void GameApp::endDrag(const TouchedPointItemPtr& record) {
    tell(record->view, "DragStop");
    auto* item = dynamic_cast<InteractiveObj*>(record->view.get());
    IPersonPanel* p = panel();
    bool intoPanel = item && p && item->type == vo::Constant::TYPE_PERSON && p->handlePerson(*item);
    if (!intoPanel)
        if (BaseFloor* place = currentPlace()) place->handleDrop(*record);
    tell(record->view, "Handled");
}

void GameApp::onDragStop(rt::Event& event) {
    int id = MouseTouch::pointerId(event);
    std::vector<TouchedPointItemPtr> released;
    for (const auto& d : dragedArr_)
        if (d->touchedId == id) released.push_back(d);
    if (released.empty()) return;
    // The records leave the list before their drops are handled. A handler that raises DRAG_DROP
    // for the same thing would otherwise be ignored by onDragDrop as still held.
    std::erase_if(dragedArr_, [id](const auto& d) { return d->touchedId == id; });
    for (const auto& record : released) endDrag(record);
    if (dragedArr_.empty()) stopDragListening();
}

void GameApp::releaseAllDrag() {
    std::vector<TouchedPointItemPtr> all;
    // Swapped out first, so the list is empty while the drops are handled. The listeners go only
    // if no handler has begun a new drag meanwhile.
    all.swap(dragedArr_);
    for (const auto& record : all) endDrag(record);
    if (dragedArr_.empty()) stopDragListening();
}

void GameApp::onDragDrop(rt::Event& event) {
    auto* drop = dynamic_cast<events::DragEvent*>(&event);
    TouchedPointItemPtr record = drop ? drop->touchedPointItem() : nullptr;
    if (!record || !record->view) return;
    // A finger holds it again: the hand-back is over, the finger's release places it.
    if (isDragging(record->view.get())) return;
    tell(record->view, "DragStop");
    // A hand-back skips the panel and goes straight to the place shown, passing on the last
    // handler named by the event.
    if (BaseFloor* place = currentPlace()) place->handleDrop(*record, drop->lastHandler());
}

// --- the scene's slide with the character panel

void GameApp::onPersonPanelMove(rt::Event& event) {
    auto* ex = dynamic_cast<events::ExEvent*>(&event);
    if (!ex) return;
    Ticker& ticker = Ticker::getInstance();
    ticker.removeListener(rt::bind(this, &GameApp::autoBack));
    // A positive number means the panel is closing and the scene returns to 0; otherwise it moves
    // up to PANEL_OPEN_Y. The distance starts from the present y, so a change of mind halfway
    // turns round smoothly: closing from -50 leaves 50 to go, downwards.
    bool closing = ex->data().asNumber() > 0;
    double target = closing ? 0 : PANEL_OPEN_Y;
    personMovedInfo_.distance = target - view->y();
    personMovedInfo_.dir = closing ? 1 : -1;
    ticker.removeListener(rt::bind(this, &GameApp::personMove));
    ticker.addListener(rt::bind(this, &GameApp::personMove));
}

void GameApp::personMove(const rt::RecordPtr& tick) {
    double dt = tick ? tick->number("dt") : 0;
    double step = dt * PANEL_SLIDE_SPEED * personMovedInfo_.dir;
    PersonMovedInfo& info = personMovedInfo_;
    if (std::abs(step) >= std::abs(info.distance)) {
        view->setY(view->y() + info.distance);
        info.distance = 0;
        Ticker::getInstance().removeListener(rt::bind(this, &GameApp::personMove));
        // Resting above -50 means the scene has stopped in its raised position, so the wait for an
        // idle panel begins. After closing it rests at 0 and no wait is needed.
        if (view->y() < -50) Ticker::getInstance().addListener(rt::bind(this, &GameApp::autoBack));
    } else {
        view->setY(view->y() + step);
        info.distance -= step;
    }
    storeLayer->setY(view->y());
}

// Ends the slide at once instead of playing it out: both layers jump to 0, and the wait for an
// idle panel goes too, so no late tick moves them again.
void GameApp::stopPanelSlide() {
    Ticker& ticker = Ticker::getInstance();
    ticker.removeListener(rt::bind(this, &GameApp::personMove));
    ticker.removeListener(rt::bind(this, &GameApp::autoBack));
    personMovedInfo_.distance = 0;
    view->setY(0);
    storeLayer->setY(0);
}

void GameApp::autoBack(const rt::RecordPtr&) {
    IPersonPanel* p = panel();
    if (!p || !p->isIdle()) return;
    // Removed before the call, because closing may raise the panel's move event, and one request
    // to close is enough.
    Ticker::getInstance().removeListener(rt::bind(this, &GameApp::autoBack));
    p->closePanel();
}

// --- game events

void GameApp::onLamp(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    DarkLayer* dark = currentDark();
    // With neither a payload nor a dark layer for the place shown there is nothing to light, so
    // the event is dropped.
    if (!data || !dark) return;
    dark->showPatch(data->string("str"), data->get("visible").asBool());
}

void GameApp::onShowSmoke(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (!data) return;
    rt::NodePtr smoke = rt::assets().instantiate("BombSmoke");
    // The payload's point is in stage coordinates and has to be turned into the effect layer's
    // own, as the screen is scaled.
    rt::Point at = effectLayer->globalToLocal(data->get("pt").asPoint());
    smoke->setPosition(at.x, at.y);
    smoke->setScale(SMOKE_SCALE);
    effectLayer->addChild(smoke);
    playOnce(smoke);
}

// The ambulance's effects go on top of floor 1's view, so they scroll with it.
void GameApp::onUnlockEffect(rt::Event& event) {
    if (floorVos_[0] && floorVos_[0]->view()) effect::showUnlockEffect(*floorVos_[0]->view(), event);
}
void GameApp::onUnlockEffect2(rt::Event& event) { onUnlockEffect(event); }
void GameApp::onUnlockComplete(rt::Event& event) { onUnlockEffect(event); }

// The eye game opens above the game screen for the character of the event; while
// it is open a second request is ignored.
void GameApp::onTreatEye(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    auto person = data ? rt::nodeAs<ui::base::Person>(data->get("person").asNode()) : nullptr;
    rt::DisplayObjectContainer* holder = parent();
    const auto& game = ui::TreatEye::getInstance();
    // A character without a parent stands nowhere on the stage, so the game is not opened for it.
    if (!person || !person->parent() || !holder || game->isOpen()) return;
    LogApp::getInstance().logEvent("治疗红眼");
    // Added to this screen's parent, not to the screen, so it lies outside the screen's scale and
    // above its layers. It goes on the stage before show is called.
    holder->addChild(game);
    game->show(person);
}

// The germ game opens above the game screen.
void GameApp::onXianWeiJing(rt::Event&) {
    LogApp::getInstance().logEvent("显微镜-消灭细菌");
    rt::DisplayObjectContainer* holder = parent();
    if (!holder) return;
    const auto& game = ui::DestroyVirus::getInstance();
    holder->addChild(game);
    game->show();
}

void GameApp::onPlayAnimation(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (!data) return;
    // The three names lead to shared players in the effect layer. Other names do nothing, and only
    // the map needs a point.
    const std::string animation = data->string("animation");
    if (animation == "TreasureMap") {
        auto map = ui::TreasureMap::getInstance();
        effectLayer->addChild(map);
        map->show(data->get("pt").asPoint());
    } else if (animation == "LionPlay") {
        auto lion = ui::maxituan::LionPlay::getInstance();
        effectLayer->addChild(lion);
        lion->show();
    } else if (animation == "mouse") {
        auto mouse = ui::youleshi::MousePlay::getInstance();
        effectLayer->addChild(mouse);
        mouse->show();
    }
}

void GameApp::back2Hall() {
    ui::TreasureMap::getInstance()->hide();
    // An empty name asks the room switch for the hall.
    if (stores_) stores_->enterStore("");
}

void GameApp::onEnterStore(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (data && stores_) stores_->enterStore(data->string("store"));
}

void GameApp::onPersonInDoor(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (data && stores_) stores_->onPersonInDoor(data->get("person").asNode(), data->string("store"));
}

void GameApp::onEvIndicator(rt::Event& event) {
    if (rt::RecordPtr data = payloadOf(event); data && lift_) lift_->onIndicator(data);
}

void GameApp::onEv(rt::Event& event) {
    if (rt::RecordPtr data = payloadOf(event); data && lift_) lift_->onEv(data);
}

void GameApp::onBalloonBombed(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (!data) return;
    // The two burst sounds are equally likely: a number below 0.5 picks the first.
    controller::sound::SoundCtrller::getInstance().showFx("FX_BALLOON_BOMB_" +
                                                          std::to_string(rt::random::next() < 0.5 ? 1 : 2));
    rt::NodePtr bomb = rt::ClassRegistry::instance().create("ui.base.BalloonBomb");
    rt::Point at = effectLayer->globalToLocal(data->get("pt").asPoint());
    bomb->setPosition(at.x, at.y);
    if (auto burst = std::dynamic_pointer_cast<ui::base::BalloonBomb>(bomb))
        burst->setColorId(data->has("colorId") ? static_cast<int>(data->number("colorId")) : 1);
    // The bomb holds this listener itself, so a shared pointer inside it would keep the bomb alive
    // for good.
    std::weak_ptr<rt::DisplayObject> weak = bomb;
    bomb->addEventListener("BombComplete", [weak](rt::Event&) {
        if (rt::NodePtr done = weak.lock()) done->removeFromParent();
    });
    effectLayer->addChild(bomb);
}

void GameApp::onShowEgg(rt::Event& event) {
    rt::RecordPtr data = payloadOf(event);
    if (!data || data->string("egg") != "mht") return;
    BaseFloor* place = currentPlace();
    if (!place || !place->container) return;
    auto candy = rt::ClassRegistry::instance().create("ui.caidan.SpecialMHT");
    // Goes from this screen to the stage and then into the container, since the place may be
    // scrolled. The point is the middle of the screen, a quarter of the way down: a left edge of
    // -20 and a width of 1000 give x 480.
    rt::Point at = place->container->globalToLocal(
        localToGlobal({ScreenSolution::getInstance().getTopLeft(*this).x + screenWidth / 2, FLOOR_HEIGHT / 4}));
    candy->setPosition(at.x, at.y);
    place->container->addChild(candy);
    // A record with no finger behind it lets the candy use the ordinary drop path, so the place
    // settles it as if it had been dragged there and let go.
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->view = candy;
    place->handleDrop(*record);
}

}  // namespace hospital
