#pragma once
// A vending machine (floors 1 and 4). A press on the showcase `objContainer`
// sells the first product under the finger: it records its place in the
// showcase as its birthplace, moves into the tray `container` lying on its
// side, hops 50 px up (0.3 s) and falls onto the machine's row 281. A press
// on the tray hands the top-most product under the finger into the drag,
// upright again; a product whose sale is still running is not handed out.
// Thrown away, a product goes back to its place in the showcase.
#include <memory>
#include <vector>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital::ui::f1 {

class AutoSaleMachine : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.AutoSaleMachine";
    static constexpr double REST_ROW = 281;
    static constexpr double HOP = 50;

    ~AutoSaleMachine() override;
    void onConstructed() override;

    // Whether the product's sale (hop and fall) is still running.
    bool isSelling(const base::InteractiveObj& product) const;

private:
    void onObjDown(rt::Event& event);
    void onContainerDown(rt::Event& event);
    void dropItem(const std::shared_ptr<base::InteractiveObj>& product);
    void endSale(const base::InteractiveObj* product);

    rt::NodePtr objContainer_, container_;
    std::vector<std::weak_ptr<base::InteractiveObj>> selling_;
};

}  // namespace hospital::ui::f1
