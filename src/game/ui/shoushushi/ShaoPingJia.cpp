/*
 * Keeps two vessel places at a burner and lets smoke rise while the lamp is lit and the left place
 * is filled. A drop is accepted by its distance to the points for its kind, then put left or right
 * by the sign of x. The lamp click or a drop on the left starts the smoke, and a ticker listener
 * pauses it once the left place is empty. started_ tells the first start from later resumes, and
 * checking_ mirrors the listener's registration.
 */
#include "game/ui/shoushushi/ShaoPingJia.h"

#include <cmath>

#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "game/effect/ParticleSystem.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/particles/SmokeParticle.h"
#include "game/vo/Constant.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::shoushushi {

using vo::Constant;

ShaoPingJia::ShaoPingJia() {
    acceptableList = {Constant::TYPE_SHAO_PING, Constant::TYPE_SHAO_BEI, Constant::TYPE_SHI_GUAN};
}

ShaoPingJia::~ShaoPingJia() {
    stopChecking();
    if (lamp_) MouseTouch::removeEventListener(*lamp_, rt::MouseEvent::CLICK, rt::bind(this, &ShaoPingJia::onLampClick));
}

// For a kind without a place it answers false and leaves the point untouched.
bool ShaoPingJia::slotPosition(std::int32_t type, bool left, rt::Point& at) {
    switch (type) {
        case Constant::TYPE_SHAO_PING: at = left ? rt::Point{-68, -66} : rt::Point{81, 33}; return true;
        case Constant::TYPE_SHAO_BEI: at = left ? rt::Point{-66, -68} : rt::Point{81, 31}; return true;
        case Constant::TYPE_SHI_GUAN: at = left ? rt::Point{-66, -76} : rt::Point{79, 23}; return true;
        default: return false;
    }
}

void ShaoPingJia::onConstructed() {
    base::DropContainer::onConstructed();
    // Both go in at index 0, so right_ ends up below left_ and both lie behind the drawn parts.
    addChildAt(left_, 0);
    addChildAt(right_, 0);
    if (auto vessel = getChildByName("shaoping1")) moveInto(*vessel, *left_);
    if (auto vessel = getChildByName("shaoping2")) moveInto(*vessel, *right_);
    particle_ = std::make_shared<effect::ParticleSystem>(
        [] { return std::make_shared<particles::SmokeParticle>(); },
        *rt::Record::make({{"gravity", rt::Point{0, -50}},
                           {"emitter", rt::Point{-72, -158}},
                           {"emitterVariance", rt::Point{100, 10}},
                           {"lifespan", 1000}}));
    addChild(particle_);
    lamp_ = getChildByNameAs<rt::MovieClip>("lamp");
    if (!lamp_) {
        log(this, "no burner lamp");
        return;
    }
    lamp_->gotoAndStop(1);
    MouseTouch::addEventListener(*lamp_, rt::MouseEvent::CLICK, rt::bind(this, &ShaoPingJia::onLampClick));
}

// Frame 2 is the lit one; without a lamp the answer is false, so a drop never starts the smoke.
bool ShaoPingJia::isLit() const { return lamp_ && lamp_->currentFrame() == 2; }

bool ShaoPingJia::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    std::int32_t type = typeOf(item.view.get());
    rt::Point at = stagePositionOf(*item.view);
    rt::Point p = globalToLocal(at);
    for (bool left : {true, false}) {
        rt::Point slot;
        if (slotPosition(type, left, slot) && std::hypot(p.x - slot.x, p.y - slot.y) < REACH) return true;
    }
    return false;
}

void ShaoPingJia::handleDrop(const vo::TouchedPointItem& item) {
    auto vessel = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!vessel) return;
    // The sign of x alone picks the side, and exactly 0 goes right; the left points have x from
    // -68 to -66, the right ones from 79 to 81.
    bool left = globalToLocal(stagePositionOf(*vessel)).x < 0;
    const std::shared_ptr<rt::Sprite>& slot = left ? left_ : right_;
    // The old vessel leaves before the new one is added, while firstItem can still find it.
    if (auto old = base::firstItem(*slot)) old->moveByAndRelease({0, 100}, this);
    rt::Point at;
    slotPosition(typeOf(vessel.get()), left, at);
    vessel->stopMove();
    slot->addChild(vessel);
    vessel->setPosition(at.x, at.y);
    // Smoke that check paused over an empty place resumes here without another click on the lamp.
    if (left && isLit()) startSmoke();
}

void ShaoPingJia::onLampClick(rt::Event&) {
    lamp_->gotoAndStop(3 - lamp_->currentFrame());
    if (isLit()) {
        startSmoke();
    } else {
        particle_->pause(true);
        stopChecking();
    }
}

void ShaoPingJia::startSmoke() {
    // The system is started once; after that it is only paused and resumed.
    if (!started_) {
        started_ = true;
        particle_->start();
    } else {
        particle_->pause(false);
    }
    if (!checking_) {
        checking_ = true;
        core::Ticker::getInstance().addListener(rt::bind(this, &ShaoPingJia::check));
    }
}

void ShaoPingJia::check(const rt::RecordPtr&) {
    // Polling on each tick notices an empty place however the vessel left it, including a lamp lit
    // with nothing above it.
    if (base::firstItem(*left_)) return;
    particle_->pause(true);
    stopChecking();
}

void ShaoPingJia::stopChecking() {
    // The early return lets the destructor call this whether or not a listener is registered.
    if (!checking_) return;
    checking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &ShaoPingJia::check));
}

}  // namespace hospital::ui::shoushushi
