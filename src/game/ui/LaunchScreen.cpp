/*
 * Fits the launch picture to the stage. Reaching the stage subscribes to its resize event and lays
 * out once; later resizes run the same layout(), and leaving the stage ends the subscription.
 * Sizes are read afresh from the stage each time, so no layout state is kept.
 */
#include "game/ui/LaunchScreen.h"

#include <algorithm>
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
        // The width rule, capped on a very wide stage so the title is never more than as tall as wide.
        const double drawnHeight = title->getBounds(title.get()).height;
        double scale = width * TITLE_SHARE / TITLE_WIDTH;
        // The smaller scale wins. On a 2000 by 1000 stage the width gives about 1.43; a title
        // drawn 700 high gives 750 / 700, about 1.07, which is used. A height of zero skips the
        // division.
        if (drawnHeight > 0) scale = std::min(scale, height * TITLE_SHARE / drawnHeight);
        title->setScale(scale);
        title->setPosition(width / 2.0, height / 2.0);
    }
    rt::trace("stage width" + std::to_string(width) + ",height=" + std::to_string(height));
}

}  // namespace hospital::ui
