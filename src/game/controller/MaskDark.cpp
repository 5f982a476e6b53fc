/*
 * Chains two alpha tweens on the fade layer: start() darkens, onDark() swaps the views, and
 * maskComplete() ends the transition.
 */
#include "game/controller/MaskDark.h"

#include "runtime/tween/tween.h"

namespace hospital::controller {

namespace {

// Runs the member on the transition while it is still alive.
std::function<void()> whileAlive(MaskDark* self, void (MaskDark::*step)()) {
    // A shared_ptr must own the transition before start() runs; otherwise the weak pointer is
    // empty from the outset and no step follows the tween.
    return [life = self->weak_from_this(), self, step] {
        if (!life.expired()) (self->*step)();
    };
}

}  // namespace

void MaskDark::start() {
    rt::Graphics& black = maskContainer->graphics();
    black.clear();
    black.beginFill(0x000000);
    black.drawRect(viewRect.x, viewRect.y, viewRect.width, viewRect.height);
    black.endFill();
    maskContainer->setAlpha(0);
    // The next view stays hidden until onDark(), when the opaque layer covers the swap.
    if (nextView) nextView->setVisible(false);
    rt::Tween::to(maskContainer, FADE_SECONDS, {{"alpha", 1}}, {.onComplete = whileAlive(this, &MaskDark::onDark)});
}

void MaskDark::onDark() {
    if (nextView) nextView->setVisible(true);
    if (curView) curView->setVisible(false);
    rt::Tween::to(maskContainer, FADE_SECONDS, {{"alpha", 0}},
                  {.onComplete = whileAlive(this, &MaskDark::maskComplete)});
}

}  // namespace hospital::controller
