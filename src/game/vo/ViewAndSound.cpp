/*
 * Keeps a map from key to a weakly held view and its sound, and on each tick compares whether the
 * view can be seen with the entry's soundOn flag, calling the sound controller only when the two
 * differ. The map keeps no view alive; an entry whose view has gone stays silent until it is
 * removed or replaced.
 */
#include "game/vo/ViewAndSound.h"

#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/display/container.h"

namespace hospital::vo {

ViewAndSound& ViewAndSound::getInstance() {
    static ViewAndSound instance(controller::sound::SoundCtrller::getInstance(), core::Ticker::getInstance(),
                                 controller::ScreenSolution::getInstance());
    return instance;
}

ViewAndSound::ViewAndSound(controller::sound::SoundCtrller& sound, core::Ticker& ticker,
                           const controller::ScreenSolution& screen)
    : sound_(sound), ticker_(ticker), screen_(screen) {
    ticker_.addListener(rt::bind(this, &ViewAndSound::onTick));
}

// The binding must equal the one the constructor added, or the ticker would go on calling a
// destroyed object.
ViewAndSound::~ViewAndSound() { ticker_.removeListener(rt::bind(this, &ViewAndSound::onTick)); }

void ViewAndSound::addItem(const rt::NodePtr& view, const std::string& name, const std::string& key) {
    const std::string& idx = key.empty() ? name : key;
    list_[idx] = {view, true, name, idx};
    sound_.showFxWithId(idx, name, 0);
}

void ViewAndSound::removeItem(const std::string& key) {
    sound_.stopFx(key);
    list_.erase(key);
}

void ViewAndSound::removeItemById(const std::string& key) {
    auto it = list_.find(key);
    if (it == list_.end()) return;
    silence(it->second);
    list_.erase(it);
}

void ViewAndSound::onTick(const rt::RecordPtr&) {
    for (auto& [key, entry] : list_) {
        std::shared_ptr<rt::DisplayObject> view = entry.view.lock();
        if (!view || !isOnScreen(*view)) {
            silence(entry);
        } else if (!entry.soundOn) {
            entry.soundOn = true;
            sound_.showFxWithId(entry.idx, entry.sound, 0);
        }
    }
}

bool ViewAndSound::isOnScreen(const rt::DisplayObject& view) const {
    // A view under a hidden ancestor (a floor while a room is shown) is not seen.
    for (const rt::DisplayObject* node = &view; node; node = node->parent())
        if (!node->visible()) return false;
    // A view off the stage is ruled out before any rectangle is asked for. The bounds are in the
    // view's own coordinates.
    return view.stage() && screen_.getViewport(view).intersects(view.getBounds(&view));
}

void ViewAndSound::silence(Entry& entry) {
    // An entry already silent is left alone, so stopFx is not repeated on every tick.
    if (!entry.soundOn) return;
    entry.soundOn = false;
    sound_.stopFx(entry.idx);
}

}  // namespace hospital::vo
