#pragma once
// What the game screen needs of the character panel: it takes a character
// dropped onto it while open, tells whether nobody has touched it for a
// while, and closes. The panel raises "PersonPanelMove" (-1 opening, 1
// closing) on itself.
namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital {

class IPersonPanel {
public:
    static constexpr const char* PERSON_PANEL_MOVE = "PersonPanelMove";

    virtual ~IPersonPanel() = default;
    // Takes a released character back into the open panel; false when the panel is closed or misses it.
    virtual bool handlePerson(ui::base::InteractiveObj& person) = 0;
    // No panel activity for more than 10 s.
    virtual bool isIdle() = 0;
    // Closes the panel (it raises "PersonPanelMove" 1).
    virtual void closePanel() = 0;
};

}  // namespace hospital
