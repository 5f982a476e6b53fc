/*
 * Runs the germ tapping game from opening to closing. show() hides the bar's back button, fits the
 * game to the screen and arms the germs. A tap in onGerm() moves that germ to frame 2 and puts its
 * nested clip in items, which onTick() advances by hand until the clip ends. finish() counts the
 * ended ones and, at GERMS, starts the closing effect and the delayed close(). The ticker
 * subscription exists only while ticking_ is true.
 */
#include "game/ui/DestroyVirus.h"

#include <algorithm>
#include <string>

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/ui/CrossPromo.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {

const std::shared_ptr<DestroyVirus>& DestroyVirus::getInstance() {
    static std::shared_ptr<DestroyVirus> instance = [] {
        auto made = rt::nodeAs<DestroyVirus>(rt::ClassRegistry::instance().create(CLASS_NAME));
        return made ? made : std::make_shared<DestroyVirus>();
    }();
    return instance;
}

DestroyVirus::~DestroyVirus() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &DestroyVirus::onTick));
}

void DestroyVirus::onConstructed() {
    rt::MovieClip::onConstructed();
    junbox = getChildByNameAs<rt::MovieClip>("junbox");
    effects = getChildByNameAs<rt::MovieClip>("effects");
    // Parked on its last frame, so nothing of it plays until finish() restarts it from frame 1.
    if (effects) effects->gotoAndStop(effects->totalFrames());
    // A press anywhere on the game goes no further.
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DestroyVirus::onPress));
}

std::shared_ptr<rt::MovieClip> DestroyVirus::germ(int n) const {
    return junbox ? junbox->getChildByNameAs<rt::MovieClip>("j" + std::to_string(n)) : nullptr;
}

void DestroyVirus::show() {
    if (const auto& promo = CrossPromo::getInstance()) promo->hideBack(true);
    const auto& screen = controller::ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
    count = 0;
    // If the ticker is still subscribed from an earlier round, the next onTick() finds the list
    // empty and unsubscribes.
    items.clear();
    for (int n = 1; n <= GERMS; ++n) {
        auto g = germ(n);
        if (!g) continue;
        g->gotoAndStop(1);
        MouseTouch::addEventListener(*g, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DestroyVirus::onGerm));
    }
}

void DestroyVirus::onPress(rt::Event& event) { event.stopPropagation(); }

void DestroyVirus::onGerm(rt::Event& event) {
    auto* g = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    // Frame 1 is the untouched state set by show(); a germ on another frame was already tapped and
    // must not count twice.
    if (!g || g->currentFrame() != 1) return;
    g->gotoAndStop(2);
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    MouseTouch::removeEventListener(*g, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &DestroyVirus::onGerm));
    auto death = g->numChildren() > 0 ? rt::nodeAs<rt::MovieClip>(g->getChildAt(0)) : nullptr;
    if (!death) return finish();  // a germ drawn without its animation is finished at once
    // Stopped because onTick() moves it one frame per tick; playing by itself as well would
    // advance it twice.
    death->stop();
    items.push_back(death);
    if (!ticking_) {
        ticking_ = true;
        core::Ticker::getInstance().addListener(rt::bind(this, &DestroyVirus::onTick));
    }
}

void DestroyVirus::onTick(const rt::RecordPtr& /*tick*/) {
    // Holds a reference to this object until the call returns, whatever finish() sets off.
    rt::NodePtr keep = self();
    // Walks backwards because erasing shifts the later entries: with three clips, erasing index 1
    // moves the old index 2 down, and that one was already visited.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        std::shared_ptr<rt::MovieClip> death = items[static_cast<std::size_t>(i)];
        death->nextFrame();
        if (death->currentFrame() < death->totalFrames()) continue;
        death->stop();
        items.erase(items.begin() + i);
        finish();
    }
    if (!items.empty()) return;
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &DestroyVirus::onTick));
}

void DestroyVirus::finish() {
    // Equality lets the win run once per round: a count of 5 returns here, 6 goes on.
    if (++count != GERMS) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_COMPLETE");
    if (effects) {
        // The last child index draws on top, so the effect covers the germs.
        setChildIndex(effects.get(), numChildren() - 1);
        effects->gotoAndPlay(1);
    }
    rt::Tween::delayedCall(CLOSE_AFTER_S, [this] { close(); }, self());
}

void DestroyVirus::close() {
    if (const auto& promo = CrossPromo::getInstance()) promo->hideBack(false);
    removeFromParent();
}

}  // namespace hospital::ui
