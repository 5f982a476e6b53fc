/*
 * Keeps the loading animation aligned with the design area by listening to ScreenSolution while on
 * the stage and copying its scale and offsets into this clip.
 */
#include "game/ui/Loading.h"

#include "game/controller/ScreenSolution.h"

namespace hospital::ui {

using controller::ScreenSolution;

// Unsubscribes here too, so that destruction without a removal event leaves no callback to a dead
// object.
Loading::~Loading() { ScreenSolution::getInstance().removeListener(rt::bind(this, &Loading::layout)); }

void Loading::onConstructed() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &Loading::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::bind(this, &Loading::onRemovedFromStage));
}

void Loading::onAddedToStage(rt::Event&) {
    ScreenSolution::getInstance().addListener(rt::bind(this, &Loading::layout));
    // The listener reports only later changes, so the current values are applied at once.
    layout();
}

void Loading::onRemovedFromStage(rt::Event&) {
    ScreenSolution::getInstance().removeListener(rt::bind(this, &Loading::layout));
}

void Loading::layout(const rt::RecordPtr&) {
    const ScreenSolution& screen = ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
}

}  // namespace hospital::ui
