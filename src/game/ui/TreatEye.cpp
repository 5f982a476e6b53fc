/*
 * Runs the eye-drop game: show() borrows a character from its parent, raises it in close-up and
 * slides in the arm with the bottle. A drag pours a drop on passing over an eye, or a release near
 * one sends the bottle there by itself. Each drop treats its eye on landing, and the second
 * landing wins, which leads to close() and the character's return. `person` marks a game in
 * progress, `bottleInfo` a bottle in use, and `status` the eyes already given a drop.
 */
#include "game/ui/TreatEye.h"

#include <cmath>

#include "game/MouseTouch.h"
#include "game/controller/GDTController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/effect/UnlockEffects.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/base/Person.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {
namespace {

// Over the eyes: the bottle tilts there. The eyes' own strips decide which one a drop treats.
constexpr double ZONE_LEFT = 634, ZONE_RIGHT = 1572, ZONE_BOTTOM = 530;
// The strips are compared with the finger's x, not the drop's. A finger at 800 is in the left
// strip, and its drop falls at 800 - 110 = 690.
constexpr double LEFT_EYE_FROM = 765, LEFT_EYE_TO = 985;
constexpr double RIGHT_EYE_FROM = 1212, RIGHT_EYE_TO = 1424;
// A release near an eye pours there from above it.
constexpr rt::Point LEFT_RELEASE{919, 658}, LEFT_POUR{915, 318};
constexpr rt::Point RIGHT_RELEASE{1376, 666}, RIGHT_POUR{1365, 318};
// A drop leaves the nozzle of the tilted bottle.
constexpr rt::Point NOZZLE{-110, 150};
// Tells the eyes apart for both bottle and drop. Left drops fall at x 655 to 875, or 805 when
// poured by release; right ones at 1102 to 1314, or 1255. The nozzle's offset thus never carries a
// drop across the split.
constexpr double EYE_SPLIT_X = 1000;

bool near(rt::Point a, rt::Point b, double reach) { return std::hypot(a.x - b.x, a.y - b.y) < reach; }

}  // namespace

// Asks the registry first, and falls back to a plain object if it yields nothing of this type.
// Either one is kept for the application's life.
const std::shared_ptr<TreatEye>& TreatEye::getInstance() {
    static std::shared_ptr<TreatEye> instance = [] {
        auto made = rt::nodeAs<TreatEye>(rt::ClassRegistry::instance().create(CLASS_NAME));
        return made ? made : std::make_shared<TreatEye>();
    }();
    return instance;
}

// The height at which the character comes to rest in close-up, chosen by skin. show() starts it
// 1080 lower: skin 8 rises from 3251 to 2171.
double TreatEye::targetY(int skin) {
    switch (skin) {
        case 8: return 2171;
        case 6:
        case 9: return 1246;
        case 13: return 1535;
        default: return 1367;
    }
}

// The listeners and the bottle's tweens call back into this object, so they must not outlast it.
TreatEye::~TreatEye() {
    stopFollowing();
    if (bottle) rt::Tween::killTweensOf(bottle);
}

void TreatEye::onConstructed() {
    rt::MovieClip::onConstructed();
    arm = getChildByNameAs<rt::MovieClip>("arm");
    if (arm) bottle = arm->getChildByName("bottle");
    effects = getChildByNameAs<rt::MovieClip>("effects");
    // The effects wait on their last frame until win() plays them from the first.
    if (effects) effects->gotoAndStop(effects->totalFrames());
    backdrop = std::make_shared<rt::Shape>();
    addChildAt(backdrop, 0);
    // A press anywhere on the game goes no further.
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TreatEye::onPress));
}

void TreatEye::onPress(rt::Event& event) { event.stopPropagation(); }

// Returns false, with nothing changed, when there is no character, it has no parent, or a game is
// already open.
bool TreatEye::show(const std::shared_ptr<base::Person>& who) {
    // A second "TreatEye" while a game is open would leave its character behind at close-up size.
    if (!who || person || !who->parent()) return false;
    if (const auto& promo = CrossPromo::getInstance()) promo->hideBack(true);
    const auto& screen = controller::ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
    completeCount = 0;
    status[0] = status[1] = false;

    person = who;
    person->setInTreating();
    // Recorded before the move into the game, since close() needs the old parent and the position
    // within it. Holding the parent here also keeps it alive meanwhile.
    lastInfo.x = person->x();
    lastInfo.y = person->y();
    lastInfo.c = person->parent() ? std::static_pointer_cast<rt::DisplayObjectContainer>(person->parent()->self()) : nullptr;
    lastInfo.mouseEnabled = person->mouseEnabled();
    lastInfo.mouseChildren = person->mouseChildren();
    person->setMouseEnabled(false);
    person->setMouseChildren(false);

    // Measured after the scale and position are set, because the rectangle is in this object's own
    // coordinates. The same backdrop is used by each game, hence the clear before drawing.
    rt::Rect view = screen.getViewport(*this);
    backdrop->graphics().clear();
    backdrop->graphics().beginFill(BACKDROP_COLOUR, BACKDROP_ALPHA);
    backdrop->graphics().drawRect(view.x, view.y, view.width, view.height);
    backdrop->graphics().endFill();

    // A walk or tween still running would fight the rise for the character's position.
    rt::Tween::killTweensOf(person);
    person->stopMove();
    person->setScale(PERSON_SCALE);
    double y = targetY(person->skin());
    person->setPosition(PERSON_X, y + 1080);
    // Just above the backdrop, so the arm and the effects stay in front of the character.
    addChildAt(person, getChildIndex(backdrop.get()) + 1);
    if (arm) arm->setVisible(false);

    // The arm appears only once the character has arrived: it is shifted right by its own width
    // and slides back to where it was. The bottle can't be picked up before that.
    rt::Tween::to(person, RISE_S, {{"y", y}}, {.onComplete = [this] {
        if (!arm || !person) return;
        double restX = arm->x();
        arm->setX(restX + arm->width());
        arm->setVisible(true);
        listenToBottle(true);
        rt::Tween::to(arm, ARM_S, {{"x", restX}});
    }});
    return true;
}

void TreatEye::listenToBottle(bool on) {
    // The flag keeps adding and removing paired, so repeated calls with the same value do nothing.
    if (!bottle || on == bottleListening_) return;
    bottleListening_ = on;
    if (on) {
        MouseTouch::addEventListener(*bottle, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TreatEye::onBottleDown));
    } else {
        MouseTouch::removeEventListener(*bottle, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TreatEye::onBottleDown));
    }
}

void TreatEye::onBottleDown(rt::Event& event) {
    // `bottleInfo` stays set through the drag and the flight back to rest, so neither a second
    // finger nor an early press can take the bottle.
    if (bottleInfo || !bottle) return;
    rt::Stage* s = stage();
    if (!s) return;
    bottleInfo = BottleInfo{MouseTouch::pointerId(event), Bottle::Upright};
    // This also takes the bottle out of the arm, so its position is in the game's coordinates
    // until close() puts it back.
    addChild(bottle);  // on top of the game
    followFinger(event);
    // Remembered so that the listeners come off the same stage they were put on.
    listenedStage_ = s;
    MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &TreatEye::onStageMove));
    MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, rt::bind(this, &TreatEye::onStageUp));
}

// Returns the finger's own point, while the bottle is placed with the drag offset added to y. The
// zone and release tests use the finger.
rt::Point TreatEye::followFinger(const rt::Event& event) {
    rt::Point at = globalToLocal(MouseTouch::stagePoint(event));
    bottle->setPosition(at.x, at.y + controller::ScreenSolution::getInstance().dragOffsetY());
    return at;
}

void TreatEye::onStageMove(rt::Event& event) {
    if (!bottleInfo || !listenedStage_ || MouseTouch::pointerId(event) != bottleInfo->id) return;
    rt::Point at = followFinger(event);
    bool over = at.x > ZONE_LEFT && at.x < ZONE_RIGHT && at.y < ZONE_BOTTOM;
    // The bottle turns only when the finger crosses the zone's border, so a new tween isn't
    // started on every move.
    if (over && bottleInfo->status == Bottle::Upright) tilt(Bottle::Tilted);
    if (!over && bottleInfo->status == Bottle::Tilted) tilt(Bottle::Upright);
    if (bottleInfo->status != Bottle::Tilted) return;
    // The bottle's y already holds the drag offset. A finger at x 800 with the bottle at y 300
    // gives a drop at (690, 450).
    rt::Point drop{at.x + NOZZLE.x, bottle->y() + NOZZLE.y};
    if (!status[0] && at.x > LEFT_EYE_FROM && at.x < LEFT_EYE_TO) {
        // Marked when the drop leaves, not when it lands; otherwise each further move in the strip
        // would pour another.
        status[0] = true;
        makeDrop(drop);
    } else if (!status[1] && at.x > RIGHT_EYE_FROM && at.x < RIGHT_EYE_TO) {
        status[1] = true;
        makeDrop(drop);
    }
}

void TreatEye::tilt(Bottle to) {
    bottleInfo->status = to;
    if (to == Bottle::Tilted) rt::Tween::killTweensOf(bottle);
    rt::Tween::to(bottle, TILT_S, {{"rotation", to == Bottle::Tilted ? TILTED : UPRIGHT}});
}

void TreatEye::onStageUp(rt::Event& event) {
    if (!bottleInfo || !listenedStage_ || MouseTouch::pointerId(event) != bottleInfo->id) return;
    // Only the following ends here. `bottleInfo` remains until the bottle is back at rest, which
    // keeps new drags out.
    stopFollowing();
    rt::Point at = globalToLocal(MouseTouch::stagePoint(event));
    if (!status[0] && near(at, LEFT_RELEASE, RELEASE_REACH)) {
        pourAt(LEFT_POUR);
    } else if (!status[1] && near(at, RIGHT_RELEASE, RELEASE_REACH)) {
        pourAt(RIGHT_POUR);
    } else {
        backToRest();
    }
}

void TreatEye::stopFollowing() {
    if (!listenedStage_) return;
    MouseTouch::removeEventListener(*listenedStage_, rt::MouseEvent::MOUSE_MOVE, rt::bind(this, &TreatEye::onStageMove));
    MouseTouch::removeEventListener(*listenedStage_, rt::MouseEvent::MOUSE_UP, rt::bind(this, &TreatEye::onStageUp));
    listenedStage_ = nullptr;
}

// Released near an untreated eye: the bottle goes above it, tilting on the way, and pours one drop.
void TreatEye::pourAt(rt::Point above) {
    rt::Tween::killTweensOf(bottle);
    rt::Tween::to(bottle, POUR_S, {{"x", above.x}, {"y", above.y}, {"rotation", TILTED}},
                  {.ease = rt::ease::linear, .onComplete = [this] {
                       // The game may have closed during the flight.
                       if (!person) return;
                       // The bottle's x shows which eye it was sent to: 915 gives 0, 1365 gives 1.
                       status[bottle->x() < EYE_SPLIT_X ? 0 : 1] = true;
                       makeDrop({bottle->x() + NOZZLE.x, bottle->y() + NOZZLE.y});
                       backToRest();
                   }});
}

void TreatEye::backToRest() {
    if (!bottle) return;
    rt::Tween::killTweensOf(bottle);
    // Clearing `bottleInfo` on arrival is what lets the bottle be picked up again.
    rt::Tween::to(bottle, RETURN_S, {{"x", REST.x}, {"y", REST.y}, {"rotation", UPRIGHT}},
                  {.ease = rt::ease::linear, .onComplete = [this] { bottleInfo.reset(); }});
}

void TreatEye::makeDrop(rt::Point at) {
    rt::NodePtr drop = rt::assets().instantiate(DROP);
    drop->setPosition(at.x, at.y);
    addChild(drop);
    // Only y and alpha change, so the drop keeps the x that land() uses to choose the eye. The
    // weak pointer lets the callback pass over a drop that no longer exists.
    rt::Tween::to(drop, DROP_S, {{"y", DROP_END_Y}, {"alpha", 0}},
                  {.ease = rt::ease::linear, .onComplete = [this, weak = std::weak_ptr<rt::DisplayObject>(drop)] {
                       if (auto d = weak.lock()) land(d);
                   }});
}

void TreatEye::land(const std::shared_ptr<rt::DisplayObject>& drop) {
    rt::Point at{drop->x(), drop->y()};
    drop->removeFromParent();
    if (!person) return;
    person->treatEye(at.x < EYE_SPLIT_X);
    // Counts landings, so the win waits for the second drop to arrive. `status` allows one drop
    // per eye, so the count reaches 2 once in a game.
    ++completeCount;
    auto stars = std::make_shared<effect::UnlockStars>();
    stars->setPosition(at.x, at.y);
    addChild(stars);
    person->setStatus(base::Person::HAPPY);
    if (completeCount == 2) win();
}

void TreatEye::win() {
    // The drag ends as if the bottle were let go far from the eyes.
    stopFollowing();
    backToRest();
    listenToBottle(false);
    person->setTreated();
    if (effects) {
        // Raised over the stars and the bottle, which were added on top during play.
        setChildIndex(effects.get(), numChildren() - 1);
        effects->gotoAndPlay(1);
    }
    // `count` isn't reset by show(), so the advert comes after the second win, the fourth and so
    // on across games.
    if (++count % 2 == 0) controller::GDTController::getInstance().showInterstitial();
    controller::sound::SoundCtrller::getInstance().showFx("FX_COMPLETE");
    // `person` stays set during this delay, so show() refuses another character until close() has
    // run.
    rt::Tween::delayedCall(CLOSE_AFTER_S, [this] { close(); }, self());
}

void TreatEye::close() {
    if (bottle && arm) {
        // Killing the return flight also drops its callback, which is why `bottleInfo` is cleared
        // by hand below.
        rt::Tween::killTweensOf(bottle);
        // REST is in the game's coordinates, so it is converted through the stage into the arm's.
        // The arm's rotation is subtracted for the same reason: in an arm turned by 20 degrees the
        // bottle needs 20 less to look upright.
        rt::Point rest = arm->globalToLocal(localToGlobal(REST));
        bottle->setPosition(rest.x, rest.y);
        bottle->setRotation(UPRIGHT - arm->rotation());
        arm->addChild(bottle);
    }
    bottleInfo.reset();
    if (person) {
        rt::Tween::killTweensOf(person);
        person->setMouseEnabled(lastInfo.mouseEnabled);
        person->setMouseChildren(lastInfo.mouseChildren);
        person->setScale(1);
        person->setPosition(lastInfo.x, lastInfo.y);
        if (lastInfo.c) {
            // The saved position is in this parent's coordinates, so it holds again once the
            // character is back. It returns as the topmost child, since its old depth isn't
            // recorded.
            lastInfo.c->addChild(person);
        } else {
            person->removeFromParent();
        }
    }
    // Opens the way for the next show(), and tells callbacks still pending that the game is over.
    person = nullptr;
    lastInfo.c = nullptr;
    removeFromParent();
    if (const auto& promo = CrossPromo::getInstance()) promo->hideBack(false);
}

}  // namespace hospital::ui
