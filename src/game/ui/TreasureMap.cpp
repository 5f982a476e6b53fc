/*
 * Keeps a single map that is zoomed in from a stage point and put away by a press or by hide().
 * The caller adds it to a layer first, then calls show(); both ways of closing meet in close().
 */
#include "game/ui/TreasureMap.h"

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/ui/maxituan/TreasureMapButton.h"
#include "runtime/display/container.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {

std::shared_ptr<TreasureMap> TreasureMap::getInstance() {
    static std::shared_ptr<TreasureMap> instance = makeLinked<TreasureMap>(CLASS_NAME);
    return instance;
}

void TreasureMap::onConstructed() {
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TreasureMap::onDown));
}

void TreasureMap::show(rt::Point point) {
    rt::DisplayObjectContainer* layer = parent();
    // Without a layer there is no space to convert the stage points into.
    if (!layer) return;
    setScaleX(START_SCALE);
    setScaleY(START_SCALE);
    rt::Point from = layer->globalToLocal(point);
    setPosition(from.x, from.y);
    rt::Point middle{0, 0};
    // Off the stage the target falls back to the stage's origin.
    if (const rt::Stage* s = stage()) middle = {s->stageWidth() * 0.5, s->stageHeight() * 0.5};
    rt::Point to = layer->globalToLocal(middle);
    rt::Tween::to(self(), ZOOM_SECONDS, {{"x", to.x}, {"y", to.y}, {"scaleX", 1}, {"scaleY", 1}});
}

void TreasureMap::hide() {
    if (parent()) close();
}

void TreasureMap::onDown(rt::Event& event) {
    event.stopPropagation();
    close();
}

void TreasureMap::close() {
    // A press can come in mid-zoom, and the tween would go on moving the closed map.
    rt::Tween::killTweensOf(self());
    // The static instance still owns the map, so it outlives its removal and can be shown again.
    if (rt::DisplayObjectContainer* layer = parent()) layer->removeChild(this);
    if (auto button = maxituan::TreasureMapButton::instance()) button->setVisible(true);
}

}  // namespace hospital::ui
