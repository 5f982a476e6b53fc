/*
 * Supplies the game's name as a string literal, valid for the whole run.
 */
#include "game/version.h"

namespace hospital {

const char* gameName() { return "Hospital"; }

}  // namespace hospital
