#pragma once
// The canteen's conveyor belt. It takes anything but characters whose
// footprint meets the belt, lifts it onto the belt's row 101 when it lies
// lower, and carries every item on it 3 px to the right each frame-clock tick,
// from the moment it is made, shown or not. An item that has wholly passed
// x 1153 is handed back to the place. Its hum is bound to it while on screen,
// from the first time it is shown.
// The belt's own drawing stays where it is.
#include <memory>
#include <vector>

#include "game/ui/base/DropContainer.h"

namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital::ui::canting {

class ChuanSongDai : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.canting.ChuanSongDai";
    static constexpr const char* SOUND = "FX_TRANS_BELT";
    static constexpr double STEP = 3;
    static constexpr double ROW = 101;
    static constexpr double END_X = 1153;
    static constexpr int MEDAL_COUNT = 3;

    ChuanSongDai();
    ~ChuanSongDai() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    int count = 0;  // items dropped on the belt since it was made

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onAdded(rt::Event& event);
    void doTick(const rt::RecordPtr& tick);
    bool isLeaving(const base::InteractiveObj* item) const;

    std::vector<std::weak_ptr<base::InteractiveObj>> leaving_;
};

}  // namespace hospital::ui::canting
