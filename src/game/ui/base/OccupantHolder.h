#pragma once
// A fixed piece that seats characters (and babies, and items) in occupant
// layers of its own: plain containers at fixed places in the piece, made at
// construction. What every seat, counter and machine that holds an occupant
// shares:
//   - a single place holds its occupant as the layer's bottom child; a
//     newcomer is added on top, after the old occupant has been evicted with
//     moveByAndRelease(offset, this): it slides aside, then comes back
//     through the floor's drop search, which does not give it back here;
//   - a layer listed in childContainers lets drops reach what sits in it (an
//     item dropped on a seated character is offered to the character first);
//   - a layer made deaf to its children answers a press on it itself: the
//     bottom child is handed into the child's drag (pressOut).
// Characters are tested by their registration point in the piece's (or a
// layer's) coordinates, other things by their valid rectangle.
#include <memory>
#include <string>

#include "game/ui/base/DropContainer.h"
#include "runtime/display/event.h"
#include "runtime/display/container.h"

namespace hospital::ui::base {

class InteractiveObj;
class Person;

class OccupantHolder : public DropContainer {
public:
    // The registration point of `view` in the coordinates of `space`.
    static rt::Point originIn(const rt::DisplayObject& view, const rt::DisplayObject& space);
    static bool isPerson(const rt::DisplayObject* view);
    static bool isBaby(const rt::DisplayObject* view);

protected:
    // A new occupant layer at (x, y), added on top of the drawn children (or
    // at `index`), listed in childContainers when `searched`.
    std::shared_ptr<rt::Sprite> addLayer(const std::string& name, double x, double y, bool searched, int index = -1);
    // Makes the layer's children deaf: a press on the layer hands its bottom child into a drag.
    void answerPresses(rt::Sprite& layer);

    // Hands the layer's bottom child back with its own move by `offset` (passing over those already
    // handed back and still sliding out); none: nothing.
    void evict(rt::DisplayObjectContainer& layer, rt::Point offset);
    // Re-parents the dropped thing on top of the layer, keeping its place on the screen.
    static InteractiveObj* take(const rt::NodePtr& view, rt::DisplayObjectContainer& layer);

    // Run before a pressed occupant is handed into the drag (a treatment ended).
    virtual void onPressedOut(rt::DisplayObject& /*occupant*/) {}

private:
    void onLayerDown(rt::Event& event);
};

}  // namespace hospital::ui::base
