#pragma once
// A garment as an item. It shows one of two library views: spread out
// ("Cloth_Expanded", while it is in a finger) or folded ("Cloth_Folded",
// when it lies); one number, the frame, selects the garment in both. Drop
// targets and floors always measure it by its folded size. A garment has no
// birthplace to return to.
#include <memory>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::clothesstore {

class Cloth : public base::InteractiveObj {
public:
    static constexpr const char* CLASS_NAME = "ui.clothesstore.Cloth";
    static constexpr const char* EXPANDED = "Cloth_Expanded";
    static constexpr const char* FOLDED = "Cloth_Folded";
    static constexpr double EXPANDED_SCALE = 1.6;
    static constexpr double FOLDED_SCALE = 1.5;

    Cloth();
    void onConstructed() override;

    // Shows garment n in both views (and stops there).
    void gotoAndStop(int n);
    // The garment's number: the frame the views show.
    int clothId() const;

    void reborn() override {}
    void doAction(const rt::RecordPtr& action) override;
    void setExpand();
    void setFolded();

    bool isExpanded() const { return expanded_ && expanded_->visible(); }

private:
    void measureFolded();

    std::shared_ptr<rt::MovieClip> expanded_, folded_;
};

}  // namespace hospital::ui::clothesstore
