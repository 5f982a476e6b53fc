/*
 * Turns a press on the button into a bubbling request to play the treasure map, and keeps a static
 * handle to the newest button so that other code can reach it.
 */
#include "game/ui/maxituan/TreasureMapButton.h"

#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/ExEvent.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::maxituan {

std::shared_ptr<TreasureMapButton> TreasureMapButton::instance() { return instance_.lock(); }

void TreasureMapButton::onConstructed() {
    // Held weakly, so the static does not keep a removed button alive; a later button replaces
    // this one.
    instance_ = std::static_pointer_cast<TreasureMapButton>(self());
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &TreasureMapButton::onDown));
}

void TreasureMapButton::onDown(rt::Event& event) {
    event.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    setVisible(false);
    events::ExEvent play(PLAY_ANIMATION,
                         rt::Record::make({{"animation", TREASURE_MAP}, {"pt", localToGlobal({0, 0})}}), true);
    dispatchEvent(play);
}

}  // namespace hospital::ui::maxituan
