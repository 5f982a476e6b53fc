/*
 * Finds the owning character by walking up the display tree, after which the two patches only
 * switch between full red and a fade-out.
 */
#include "game/ui/base/RedEye.h"

#include "game/ui/base/Person.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {

RedEye::RedEye() { stageListener_ = rt::bind(this, &RedEye::onAddedToStage); }

void RedEye::onConstructed() {
    stop();
    addEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
}

void RedEye::onAddedToStage(rt::Event& event) {
    if (event.target() != this) return;
    const rt::DisplayObjectContainer* start = parent() ? parent()->parent() : nullptr;
    for (rt::DisplayObjectContainer* node = const_cast<rt::DisplayObjectContainer*>(start); node; node = node->parent()) {
        if (auto* person = dynamic_cast<Person*>(node)) {
            // The listener goes only once a character is found, so an overlay that finds none
            // tries again the next time it reaches the stage.
            removeEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
            person->registerEye(*this);
            return;
        }
    }
}

void RedEye::setSick() {
    for (const char* side : {"left", "right"}) {
        if (rt::NodePtr patch = getChildByName(side)) {
            // A fade still running from treat would go on lowering alpha after the reset.
            rt::Tween::killTweensOf(patch);
            patch->setAlpha(1);
        }
    }
    setVisible(true);
}

void RedEye::treat(bool left) {
    if (rt::NodePtr patch = getChildByName(left ? "left" : "right"))
        rt::Tween::to(patch, TREAT_SECONDS, {{"alpha", 0}}, {.ease = rt::ease::linear});
}

}  // namespace hospital::ui::base
