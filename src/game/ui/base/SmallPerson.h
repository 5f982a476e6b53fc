#pragma once
// SmallPerson: the drawn character. Every character of the game is one; its
// artwork (ui/base/SmallPerson.svg) holds every part under the names Person
// looks for, frame N of each belonging to character N.
#include "game/ui/base/Person.h"

namespace hospital::ui::base {

class SmallPerson : public Person {
public:
    static constexpr const char* CLASS_NAME = "ui.base.SmallPerson";
};

}  // namespace hospital::ui::base
