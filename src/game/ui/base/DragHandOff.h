#pragma once
// Handing a thing straight into the child's drag: what every giver does when
// a press on it should pick up something it shows or holds (a dispenser's
// new item, a stand's balloon, a wardrobe's garment, a seat's occupant).
//
// handItemIntoDrag stops the press at once (no further listener, the game
// screen's camera slide among them, sees it), makes the thing forget what it
// was doing where it stood (pending motions, vertical speed, a stored
// completion such as a slide onto a seat), builds the drag record (the press's
// pointer id, -9999 for the mouse, and its stage point) and raises a bubbling
// "drag_start" from `from` (the thing itself when null). The thing must stand
// on the display tree inside the giver. The giver plays no click, does not
// tell it "SELECTED" and records no birthplace; before this returns the game
// screen has lifted the thing into its drag layer.
#include "game/vo/TouchedPointItem.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {

class IDropHandler;

vo::TouchedPointItemPtr handItemIntoDrag(rt::Event& press, rt::NodePtr view, rt::DisplayObject* from = nullptr,
                                         IDropHandler* lastHandler = nullptr);

}  // namespace hospital::ui::base
