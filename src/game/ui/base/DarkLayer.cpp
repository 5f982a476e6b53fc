/*
 * Builds a dark sheet with erasing patches on first reaching the stage, then toggles and shifts
 * it. onAdded runs initUI while nightShape is null, so that pointer doubles as the preparation
 * flag, and then calls update. Day and night switch the whole layer, while showPatch sets single
 * patches whatever the hour.
 */
#include "game/ui/base/DarkLayer.h"

#include <vector>

#include "game/controller/ScreenSolution.h"
#include "game/vo/DayNightListener.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {

using controller::ScreenSolution;
using vo::DayNightListener;

DarkLayer::~DarkLayer() {
    if (dayNight_) DayNightListener::getInstance().removeListener(dayNight_);
}

void DarkLayer::onConstructed() {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &DarkLayer::onAdded));
}

void DarkLayer::onAdded(rt::Event&) {
    // A second initUI would shift the patches by another 400 px and add another sheet.
    if (!isPrepared()) initUI();
    update();
}

void DarkLayer::initUI() {
    // Erase works within a parent blended as Layer, so the patches cut the sheet and not the scene
    // behind it.
    setBlendMode(rt::BlendMode::Layer);
    // Runs before the sheet is added, which would otherwise be hidden and set to erase as well.
    for (const rt::NodePtr& patch : std::vector<rt::NodePtr>(children())) {
        patch->setVisible(false);
        patch->setX(patch->x() + PATCH_SHIFT);
        patch->setBlendMode(rt::BlendMode::Erase);
    }
    const ScreenSolution& screen = ScreenSolution::getInstance();
    rt::Point left = screen.getTopLeft(*this), right = screen.getBottomRight(*this);
    nightShape = std::make_shared<rt::Shape>();
    nightShape->graphics().beginFill(0x000000, NIGHT_ALPHA);
    nightShape->graphics().drawRect(0, 0, right.x - left.x, SHEET_HEIGHT);
    nightShape->graphics().endFill();
    nightShape->setX(left.x);
    addChildAt(nightShape, 0);
    DayNightListener& dayNight = DayNightListener::getInstance();
    setVisible(!dayNight.isDay());
    dayNight_ = rt::bind(this, &DarkLayer::onChange);
    dayNight.addListener(dayNight_);
}

void DarkLayer::onChange(const rt::RecordPtr&) { setVisible(!DayNightListener::getInstance().isDay()); }

void DarkLayer::update() {
    if (nightShape && stage()) nightShape->setX(ScreenSolution::getInstance().getTopLeft(*this).x);
}

rt::NodePtr DarkLayer::patch(const std::string& lampName) const {
    rt::NodePtr found = getChildByName(lampName);
    // The sheet is a child too, but never counts as a patch.
    return found == nightShape ? nullptr : found;
}

void DarkLayer::showPatch(const std::string& lampName, bool lit) {
    if (rt::NodePtr found = patch(lampName)) found->setVisible(lit);
}

}  // namespace hospital::ui::base
