#pragma once
// Where every character is, for long scripted runs: a census names, for each
// of the thirteen characters of the panel, the place it stands in (the
// panel, the drag layer, a floor, a room, or a room's record while the room
// is not shown) and the holder it stands in there. A character standing in no
// place and kept by no record, or kept by more than one, is a fault the
// census names.
//
// Visits let a script go to a place through the game's own paths: the lift's
// indicator, a door's "EnterStore", the back button's way to the hall, the
// panel's button, the microscope's "XianWeiJing".
#include <memory>
#include <string>

#include "runtime/display/stage.h"

namespace hospital {

// One census line: "frame=F 1=PLACE/HOLDER ... 13=PLACE/HOLDER", with "nowhere"
// or "twice:PLACE|PLACE" for a lost or doubled character and " extra=N" when
// the stage holds characters the panel does not own.
std::string takeCensus();

// Traces "[census] " + takeCensus() every `everyFrames` frames of the stage.
void startCensus(const std::shared_ptr<rt::Stage>& stage, int everyFrames);

// Goes to a place: "floor1".."floor4" (the lift), "door1".. (the Nth door of the
// floor shown, counted round), "hall" (back from a room), "panel" (its button),
// "germs" (the microscope). What cannot be done from where the game stands is
// traced "[visit] PLACE: ..." and does nothing.
void visitPlace(const std::string& place);

}  // namespace hospital
