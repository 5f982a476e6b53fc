#include "game/ui/LaunchScreen.h"

#include <string>

#include "runtime/base/trace.h"
#include "runtime/display/stage.h"

namespace hospital::ui {

void LaunchScreen::onConstructed() {
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &LaunchScreen::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::bind(this, &LaunchScreen::onRemovedFromStage));
}

void LaunchScreen::onAddedToStage(rt::Event&) {
    stage()->addEventListener(rt::Event::RESIZE, rt::bind(this, &LaunchScreen::onResize));
    layout();
}

void LaunchScreen::onRemovedFromStage(rt::Event&) {
    stage()->removeEventListener(rt::Event::RESIZE, rt::bind(this, &LaunchScreen::onResize));
}

void LaunchScreen::onResize(rt::Event&) { layout(); }

void LaunchScreen::layout() {
    const int width = stage()->stageWidth();
    const int height = stage()->stageHeight();
    setPosition(0, 0);
    if (rt::NodePtr bg = getChildByName("bg")) {
        bg->setPosition(0, 0);
        bg->setWidth(width);
        bg->setHeight(height);
    }
    if (rt::NodePtr title = getChildByName("title")) {
        title->setScale(width * 0.75 / TITLE_WIDTH);
        title->setPosition(width / 2.0, height / 2.0);
    }
    rt::trace("stage width" + std::to_string(width) + ",height=" + std::to_string(height));
}

}  // namespace hospital::ui
