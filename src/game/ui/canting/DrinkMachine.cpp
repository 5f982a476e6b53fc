/*
 * Moves cups between three spout holders and a shelf, and pours drinks as timed entries in pours_.
 * A drop under a spout or a press on a switch leads to startPour; onTick then fills the cup it
 * finds there and calls endPour when the time is up. One sound and one tick listener serve the
 * pours together, and both stop when the list is empty. An empty holder is what marks a spout as
 * free.
 */
#include "game/ui/canting/DrinkMachine.h"

#include <algorithm>
#include <cmath>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/canting/CoffeeCup.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::canting {

namespace {
constexpr const char* SOUND = "FX_DRINK";

void setTouchable(rt::DisplayObject& node, bool on) {
    // Both flags are needed: the first covers the node itself, the second what lies inside it.
    if (rt::InteractiveObject* i = node.asInteractive()) i->setMouseEnabled(on);
    if (rt::DisplayObjectContainer* box = node.asContainer()) box->setMouseChildren(on);
}

// A switch's stream `ani`: shown and running while its spout pours, else hidden and still.
void showStream(const rt::NodePtr& switcher, bool on) {
    rt::DisplayObjectContainer* box = switcher ? switcher->asContainer() : nullptr;
    rt::NodePtr stream = box ? box->getChildByName("ani") : nullptr;
    if (!stream) return;
    stream->setVisible(on);
    auto clip = rt::nodeAs<rt::MovieClip>(stream);
    if (clip && on) clip->play();
    if (clip && !on) clip->stop();
}
}  // namespace

DrinkMachine::DrinkMachine() {
    acceptableList.push_back(vo::Constant::TYPE_COFFEE_CUP);
    for (auto& spout : spouts_) spout = std::make_shared<rt::Sprite>();
}

DrinkMachine::~DrinkMachine() {
    // The clock is listened to only while something pours, so there is nothing to take off
    // otherwise.
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &DrinkMachine::onTick));
    for (const rt::NodePtr& s : switchers_)
        if (s) MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DrinkMachine::onSwitcherDown));
}

void DrinkMachine::onConstructed() {
    base::DropContainer::onConstructed();
    // From the bottom: the shelf, spout 3, spout 2, spout 1, then the drawing.
    for (const auto& spout : spouts_) addChildAt(spout, 0);
    addChildAt(shelf_, 0);
    // Cups 1 to 3 go under the spouts and 4 to 7 onto the shelf. They are only moved, so no pour
    // starts.
    for (int i = 1; i <= 7; ++i) {
        rt::NodePtr cup = getChildByName("ct_cup" + std::to_string(i));
        if (!cup) continue;
        moveInto(*cup, i <= SPOUTS ? *spouts_[i - 1] : *shelf_);
    }
    for (int n = 1; n <= SPOUTS; ++n) {
        rt::NodePtr s = getChildByName("switcher" + std::to_string(n));
        if (!s) {
            log(this, "no switcher", n);
            continue;
        }
        switchers_[n - 1] = s;
        showStream(s, false);
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DrinkMachine::onSwitcherDown));
    }
}

// The reaches do not overlap: x -50 is 52 from the first spout and 51 from the second, so it gives
// 0.
int DrinkMachine::spoutAt(double x) const {
    for (int n = 1; n <= SPOUTS; ++n)
        if (std::abs(x - SPOUT_X[n - 1]) < SPOUT_REACH && spouts_[n - 1]->numChildren() == 0) return n;
    return 0;
}

bool DrinkMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* cup = dynamic_cast<CoffeeCup*>(item.view.get());
    if (!cup) return false;
    if (cup->hasChild()) {
        log(this, "cup has child");
        return false;
    }
    rt::Point p = globalToLocal(stagePositionOf(*cup));
    // Above y 8 only a free spout will do; a cup over a taken one is refused, not sent to the
    // shelf.
    if (p.y < 8) return spoutAt(p.x) != 0;
    return p.y > 172 && p.y < 220 && p.x > -123 && p.x < 123;
}

void DrinkMachine::handleDrop(const vo::TouchedPointItem& item) {
    auto cup = rt::nodeAs<CoffeeCup>(item.view);
    if (!cup) return;
    rt::Point p = globalToLocal(stagePositionOf(*cup));
    // Worked out before the cup is moved, since spoutAt passes over a holder that has a child.
    int spout = p.y < 8 ? spoutAt(p.x) : 0;
    if (spout) {
        moveInto(*cup, *spouts_[spout - 1]);
        cup->moveTo(SPOUT_X[spout - 1], CUP_Y);
        startPour(spout);
        return;
    }
    moveInto(*cup, *shelf_);
    // On the shelf the cup keeps its x and only its height is set.
    cup->moveBy(0, SHELF_Y - cup->y());
}

void DrinkMachine::onSwitcherDown(rt::Event& event) {
    // Keeps the press from going on to other listeners, such as those of the machine around the
    // switch.
    event.stopImmediatePropagation();
    auto* s = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!s || s->name().empty()) return;
    // The spout is the last character of the name: "switcher2" gives 2.
    int n = s->name().back() - '0';
    if (n >= 1 && n <= SPOUTS) startPour(n);
}

// The spout must be 1 to 3, as it indexes the arrays directly.
void DrinkMachine::startPour(int spout) {
    if (const rt::NodePtr& s = switchers_[spout - 1]) {
        setTouchable(*s, false);
        showStream(s, true);
    }
    // Set on the holder, so it covers whichever cup stands there.
    spouts_[spout - 1]->setMouseChildren(false);
    pours_.push_back({spout, 0});
    // The first pour starts the sound and the clock; pours that join it share them.
    if (pours_.size() == 1) {
        controller::sound::SoundCtrller::getInstance().showFx(SOUND, 0);
        if (!ticking_) {
            ticking_ = true;
            core::Ticker::getInstance().addListener(rt::bind(this, &DrinkMachine::onTick));
        }
    }
}

std::shared_ptr<CoffeeCup> DrinkMachine::cupUnder(int spout) const {
    const auto& holder = spouts_[spout - 1];
    for (int i = 0; i < holder->numChildren(); ++i)
        if (auto cup = rt::nodeAs<CoffeeCup>(holder->getChildAt(i))) return cup;
    return nullptr;
}

void DrinkMachine::onTick(const rt::RecordPtr& tick) {
    double dt = tick ? tick->number("dt") : 0;
    // Goes backwards, so erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(pours_.size()) - 1; i >= 0; --i) {
        Pour& pour = pours_[i];
        pour.elapsed += dt;
        if (auto cup = cupUnder(pour.spout)) {
            // Spout 1 pours frame 2 and spout 3 frame 4. This comes before the progress, because a
            // change of drink resets the level.
            cup->setContentIdx(pour.spout + 1);
            // A tick of 20 ms adds 0.02 of a cup, 1.26 in mask height. A last tick that runs over
            // is capped at full by the cup.
            cup->addProgress(dt / POUR_MS);
        }
        if (pour.elapsed >= POUR_MS) {
            // Copied first, because the erase ends the life of what `pour` refers to.
            int spout = pour.spout;
            pours_.erase(pours_.begin() + i);
            endPour(spout);
            if (auto cup = cupUnder(spout)) log(this, "poured", spout, cup->content(), cup->level());
        }
    }
    if (!pours_.empty()) return;
    controller::sound::SoundCtrller::getInstance().stopFx(SOUND);
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &DrinkMachine::onTick));
}

void DrinkMachine::endPour(int spout) {
    spouts_[spout - 1]->setMouseChildren(true);
    if (const rt::NodePtr& s = switchers_[spout - 1]) {
        setTouchable(*s, true);
        showStream(s, false);
    }
}

}  // namespace hospital::ui::canting
