#pragma once
// The eye-examination chair. It seats one character or one item in a holder
// on top of its drawing, deaf to presses: a press on the sitter hands it into
// the child's drag from the chair (a character's treatment ends). A newcomer
// pushes the sitter 100 px to the right and sends it back through the
// floor's drop search (a character's treatment ends first).
//   - A character slides to (0, 56); when its eyes were red at the drop and it
//     is still on the chair when the slide ends, the chair raises "TreatEye"
//     {person} (the game screen opens the eye-drop game for it).
//   - Every character seated turns the eye chart `yanke.tuan` beside the
//     chair to one of its charts 1 to 3, each once per round of three, the
//     round shuffled on the game's random source.
//   - An item is centred on the seat and lowered onto it when it was above.
#include <vector>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::yake {

class Chair : public base::OccupantHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.Chair";
    static constexpr rt::Point SEAT{0, 56};
    static constexpr rt::Point EVICTION{100, 0};
    static constexpr const char* TREAT_EYE = "TreatEye";

    Chair();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite* container() const { return container_.get(); }
    // The charts still to show in this round (the last is shown next).
    const std::vector<int>& ids() const { return ids_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void onPressedOut(rt::DisplayObject& occupant) override;

private:
    void endTreatment(rt::DisplayObject* occupant);
    void nextChart();
    void onSeated(const std::weak_ptr<rt::DisplayObject>& person);

    std::shared_ptr<rt::Sprite> container_;
    std::vector<int> ids_;
};

}  // namespace hospital::ui::yake
