/*
 * Alternates between waiting on frame 1 and eating on frame 2. A dropped coin starts the eating
 * clip, which ends by sending ROBOT_COMPLETE up to the robot; onComplete() then counts the coin
 * and returns to waiting. Between coins a clock-driven watch adds up time and pops the bubble. The
 * watch and the bubble tween take turns, each starting the other, and handleDrop() halts both.
 */
#include "game/ui/f1/Robot.h"

#include <cmath>

#include "game/LogApp.h"
#include "game/controller/GDTController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/f1/Ambulance.h"
#include "game/vo/Constant.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::f1 {
namespace {

const rt::Rect BODY{-109, -168, 224, 368};

}  // namespace

Robot::Robot() { acceptableList.push_back(vo::Constant::TYPE_COIN); }

// The bubble's callbacks and the tick listener hold this object's address, so both must go before
// it does.
Robot::~Robot() {
    if (qiPao) rt::Tween::killTweensOf(qiPao);
    if (watching_) core::Ticker::getInstance().removeListener(rt::bind(this, &Robot::onWatch));
}

void Robot::onConstructed() {
    DropContainer::onConstructed();
    gotoAndStop(1);
    qiPao = getChildByName("qiPao");
    if (qiPao) qiPao->setScale(0);
    addEventListener(ROBOT_COMPLETE, rt::bind(this, &Robot::onComplete));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &Robot::onAdded));
}

void Robot::onAdded(rt::Event& /*event*/) {
    if (started_) return;
    started_ = true;
    times = 0;
    startWatch();
}

bool Robot::canAcceptItem(const vo::TouchedPointItem& item) {
    if (currentFrame() != 1 || !item.view) return false;
    rt::Point at = globalToLocal(stagePositionOf(*item.view));
    return std::abs(at.x) < 70 && at.y > -166 && at.y < 208;
}

void Robot::handleDrop(const vo::TouchedPointItem& item) {
    auto coin = rt::nodeAs<base::InteractiveObj>(item.view);
    if (!coin) return;
    coin->destroy();
    coin->removeFromParent();
    gotoAndStop(2);
    if (auto eat = getChildByNameAs<rt::MovieClip>("eat")) {
        rt::MovieClip* clip = eat.get();
        // A clip shorter than 54 frames finishes on its own last frame; without the event the
        // robot would stay on frame 2 and refuse coins. The event bubbles, so the robot hears it
        // from its child.
        clip->addFrameScript(std::min(EAT_LAST_FRAME, clip->totalFrames()), [clip] {
            clip->stop();
            rt::Event done(ROBOT_COMPLETE, true);
            clip->dispatchEvent(done);
        });
        clip->gotoAndPlay(1);
    }
    controller::sound::SoundCtrller::getInstance().showFx(FX_ROBOT);
    stopWatch();
    if (qiPao) {
        // Left running, the closing tween would restart the watch while the robot eats.
        rt::Tween::killTweensOf(qiPao);
        qiPao->setScale(0);
    }
    // count still excludes this coin: for the ninth it is 8 here and 9 in onComplete(), so both
    // calls reach the ambulance; the tenth gets neither, and no new watch.
    if (count < PARTS)
        if (Ambulance* ambulance = Ambulance::getInstance()) ambulance->preUnlock();
}

void Robot::onComplete(rt::Event& /*event*/) {
    gotoAndStop(1);
    ++count;
    if (count % 3 == 0) controller::GDTController::getInstance().showInterstitial();
    LogApp::getInstance().logEvent("机器人吃金币" + std::to_string(count));
    if (count <= PARTS) {
        if (Ambulance* ambulance = Ambulance::getInstance()) ambulance->doUnlock();
        times = 0;
        startWatch();
    }
}

void Robot::startWatch() {
    if (watching_) return;
    watching_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &Robot::onWatch));
}

void Robot::stopWatch() {
    if (!watching_) return;
    watching_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &Robot::onWatch));
}

void Robot::onWatch(const rt::RecordPtr& tick) {
    if (!stage()) return;
    // Out of view the time is set to its limit, so the bubble opens on the first tick back in
    // view.
    if (!controller::ScreenSolution::getInstance().getViewport(*this).intersects(BODY)) {
        times = BUBBLE_MS;
        return;
    }
    times += tick ? tick->number("dt") : 0;
    if (times >= BUBBLE_MS) showBubble();
}

void Robot::showBubble() {
    stopWatch();
    if (!qiPao) return;
    // Opens in 0.3 s, holds for 3 s, closes in 0.3 s, and only then starts the next five-second
    // count.
    rt::Tween::to(qiPao, 0.3, {{"scaleX", 1}, {"scaleY", 1}}, {.onComplete = [this] {
        rt::Tween::to(qiPao, 0.3, {{"scaleX", 0}, {"scaleY", 0}}, {.delay = 3, .onComplete = [this] {
            times = 0;
            startWatch();
        }});
    }});
}

}  // namespace hospital::ui::f1
