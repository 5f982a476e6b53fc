/*
 * Runs a wall extinguisher that a click switches on and off. handleClick flips `isOn` and its
 * sound, while the frame tick, taken up on reaching the stage, adds drops and moves them. The tick
 * runs on when switched off, so drops in flight finish their fall; spent ones return to `pool_`
 * for spray to reuse.
 */
#include "game/ui/f1/MieHuoQi.h"

#include <cmath>
#include <numbers>

#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "game/ui/particles/WaterParticle.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/base/random.h"

namespace hospital::ui::f1 {
namespace {

int made = 0;  // wall extinguishers made so far, for their sound keys

double between(double lo, double hi) { return lo + (hi - lo) * rt::random::next(); }

}  // namespace

// The running number gives each extinguisher its own key, so switching one off removes its own
// sound entry.
MieHuoQi::MieHuoQi() : soundKey_("MieHuoQi" + std::to_string(made++)) {
    layer_->setMouseEnabled(false);
    layer_->setMouseChildren(false);
}

MieHuoQi::~MieHuoQi() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &MieHuoQi::onTick));
}

void MieHuoQi::onConstructed() {
    Click2Play::onConstructed();
    view_ = getChildByName("view");
    addChild(layer_);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &MieHuoQi::onAdded));
}

void MieHuoQi::onAdded(rt::Event&) {
    // Coming onto the stage again must not register a second tick, which would double the speed.
    if (ticking_) return;
    ticking_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &MieHuoQi::onTick));
}

void MieHuoQi::onDown(rt::Event& event) {
    // Only the drawn extinguisher is its hit area, not the case around it.
    rt::Point at = MouseTouch::stagePoint(event);
    if (view_ && !view_->hitTestPoint(at.x, at.y, true)) {
        // Clears the press point, so none from an earlier press remains.
        touchPt.reset();
        return;
    }
    Click2Play::onDown(event);
}

void MieHuoQi::handleClick() {
    isOn = !isOn;
    if (isOn) {
        vo::ViewAndSound::getInstance().addItem(self(), FX_WATER_FIRE, soundKey_);
    } else {
        vo::ViewAndSound::getInstance().removeItemById(soundKey_);
    }
}

void MieHuoQi::spray() {
    for (int i = 0; i < DROPS_PER_TICK; ++i) {
        std::shared_ptr<particles::WaterParticle> drop;
        if (pool_.empty()) {
            drop = std::make_shared<particles::WaterParticle>();
        } else {
            drop = std::move(pool_.back());
            pool_.pop_back();
        }
        double scale = between(0.7, 1.2);
        drop->setScaleX(scale);
        drop->setScaleY(scale);
        // A pooled drop comes back faded out, so it must be made opaque again.
        drop->setAlpha(1);
        double x = between(-120, 120), y = 30;
        // Drops fan outward from the middle: x 120 gives about 14 degrees and a velocity near
        // (9.7, 2.4).
        double a = std::atan2(y, x);
        drop->setPosition(x, y);
        drop->velocity = {10 * std::cos(a), 10 * std::sin(a)};
        drop->setRotation(a * 180 / std::numbers::pi);
        layer_->addChild(drop);
    }
}

void MieHuoQi::onTick(const rt::RecordPtr& tick) {
    if (isOn) spray();
    double dt = tick ? tick->number("dt") : 0;
    // Collected first and removed afterwards, so the child list does not change while it is
    // walked.
    std::vector<rt::NodePtr> gone;
    for (const rt::NodePtr& node : layer_->children()) {
        auto* drop = static_cast<particles::WaterParticle*>(node.get());
        drop->setPosition(drop->x() + drop->velocity.x, drop->y() + drop->velocity.y);
        // Position advances per tick, but gravity follows elapsed time: 40 ms adds 0.4.
        drop->velocity.y += dt / 1000 * 10;
        // Fades between y 300 and 400; at 350 the alpha is 0.5.
        if (drop->y() > 300) drop->setAlpha(1 - (drop->y() - 300) / 100);
        if (drop->y() > 400) gone.push_back(node);
    }
    for (const rt::NodePtr& node : gone) {
        layer_->removeChild(node.get());
        pool_.push_back(std::static_pointer_cast<particles::WaterParticle>(node));
    }
}

}  // namespace hospital::ui::f1
