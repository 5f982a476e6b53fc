/*
 * Builds the canteen on top of the base store in two phases: initData sets the view width, then
 * initUI stacks the trays and lays the tables. Names that are not found, or are of another class,
 * are passed over.
 */
#include "game/ui/canting/CanTingStore.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/ui/canting/Desk.h"

namespace hospital::ui::canting {

void CanTingStore::initData() {
    Store::initData();
    viewWidth = WIDTH;
}

void CanTingStore::initUI() {
    Store::initUI();
    if (addTuoPan) {
        // The top pair goes first, tp5 onto tp4, so each tray already carries those above it when
        // its turn comes.
        for (int lower = 4; lower >= 1; --lower) {
            rt::NodePtr below = inContainer("tp" + std::to_string(lower));
            rt::NodePtr above = inContainer("tp" + std::to_string(lower + 1));
            if (below && above) addTuoPan(*below, above);
        }
    }
    auto lay = [this](const char* deskName, std::initializer_list<const char*> things) {
        auto desk = std::dynamic_pointer_cast<Desk>(inContainer(deskName));
        if (!desk) return;
        for (const char* thing : things)
            if (auto item = std::dynamic_pointer_cast<base::InteractiveObj>(inContainer(thing))) desk->addItem(*item);
    };
    lay("desk2", {"tiaoweiping1", "tiaoweiping2"});
    lay("desk3", {"panzi1", "panzi2", "cup1", "cup2"});
}

}  // namespace hospital::ui::canting
