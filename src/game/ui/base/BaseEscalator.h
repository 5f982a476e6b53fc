#pragma once
// An escalator on a floor: a drop target drawn with its paths `down` and `up`
// (AutoEscalators, either may be missing) and a holder `container`. It takes
// every kind of thing, but only where its geometry, given by the place that
// holds it, says: a character is sent riding, anything else set down on its
// steps. Without geometry it takes nothing.
#include <optional>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

class AutoEscalator;

class BaseEscalator : public DropContainer, public vo::StaticObj {
public:
    static constexpr const char* FX_ESLATOR = "FX_ESLATOR";
    static constexpr int MEDAL_ESCALATOR = 15;

    // All in the escalator's own units.
    struct Geometry {
        double personX = 0, personX2 = 0, personY = 0, personLiftY = 0;  // characters
        rt::Point objPt1, objPt2;                                        // other things
        double objLeft = 0, objBaseX = 0, objBaseY = 0;
    };

    BaseEscalator();
    void onConstructed() override;

    std::optional<Geometry> geometry;

    void handleDrop(const vo::TouchedPointItem& item) override;
    // Hands a character arriving from another floor to a path: dir 1 to `down`, any other to `up`.
    void handleAutoPerson(const rt::NodePtr& person, int dir);

    AutoEscalator* down() const { return down_.get(); }
    AutoEscalator* up() const { return up_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    static bool isPerson(const rt::DisplayObject& view);

    std::shared_ptr<AutoEscalator> down_, up_;
    std::shared_ptr<rt::DisplayObjectContainer> container_;
};

}  // namespace hospital::ui::base
