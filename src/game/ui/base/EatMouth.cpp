/*
 * Plays the two mouth animations by hand instead of letting the clips run. wait and eat choose the
 * outer frame and subscribe check to the ticker, and check advances the inner clip until it ends.
 * Each change of the outer frame must be followed by takeView, or curView_ would still point at
 * the animation of the frame just left.
 */
#include "game/ui/base/EatMouth.h"

#include "game/core/Ticker.h"
#include "game/ui/base/Person.h"

namespace hospital::ui::base {

EatMouth::EatMouth() {
    stageListener_ = rt::bind(this, &EatMouth::onAddedToStage);
    step_ = rt::bind(this, &EatMouth::check);
}

EatMouth::~EatMouth() { unsubscribe(); }

void EatMouth::onConstructed() {
    stop();
    takeView();
    addEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
}

void EatMouth::onAddedToStage(rt::Event& event) {
    if (event.target() != this) return;
    for (rt::DisplayObjectContainer* node = parent(); node; node = node->parent()) {
        if (auto* p = dynamic_cast<Person*>(node)) {
            // The listener is dropped only once a Person is found, so a mouth added to the stage
            // without one tries again the next time.
            removeEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
            person_ = p;
            p->registerMouth(*this);
            return;
        }
    }
}

void EatMouth::takeView() {
    curView_ = numChildren() > 0 ? rt::nodeAs<rt::MovieClip>(getChildAt(0)) : nullptr;
    if (curView_) curView_->stop();
}

void EatMouth::wait() {
    if (currentFrame() != 1) {
        gotoAndStop(1);
        takeView();
    }
    if (!curView_ || curView_->currentFrame() >= curView_->totalFrames()) return;
    subscribe();
}

void EatMouth::eat() {
    if (currentFrame() == 1) {
        gotoAndStop(2);
        takeView();
    }
    if (curView_) curView_->gotoAndStop(1);
    subscribe();
}

void EatMouth::reset() {
    if (currentFrame() != 1) {
        gotoAndStop(1);
        takeView();
    }
    if (curView_) curView_->gotoAndStop(1);
}

void EatMouth::subscribe() {
    if (stepping_) return;
    core::Ticker::getInstance().addListener(step_);
    stepping_ = true;
}

void EatMouth::unsubscribe() {
    if (!stepping_) return;
    core::Ticker::getInstance().removeListener(step_);
    stepping_ = false;
}

void EatMouth::check(const rt::RecordPtr&) {
    if (!stepping_ || !curView_) return;
    if (curView_->currentFrame() < curView_->totalFrames()) {
        curView_->gotoAndStop(curView_->currentFrame() + 1);
        return;
    }
    // A chew of 5 frames takes four ticks to reach frame 5 and a fifth to end here.
    if (currentFrame() == 2) {
        unsubscribe();
        gotoAndStop(1);
        takeView();
        // Comes last, when the mouth is off the ticker and back on frame 1, so a wait or eat
        // started from setStatus would not be undone.
        if (person_) person_->setStatus(Person::NORMAL);
    }
}

}  // namespace hospital::ui::base
