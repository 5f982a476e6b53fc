#pragma once
// A room behind a door: a floor surface of its own, viewWidth wide and 1090
// high (shown 400 px wider on either side once on the stage), slid sideways
// by the game screen's camera like the hall. Each room sets its width in its
// data step; a room with a build step of its own runs it after the base's.
#include "game/ui/base/BaseFloor.h"

namespace hospital::ui::stores {

class Store : public base::BaseFloor {
public:
    static constexpr double HEIGHT = 1090;

    double viewWidth = 0;

protected:
    // Only the room shown keeps its background cut into tiles.
    void initData() override {
        base::BaseFloor::initData();
        releaseBackgroundOffStage();
    }
    rt::Point surfaceSize() const override { return {viewWidth, HEIGHT}; }
    // The named child of containerView, or null.
    rt::NodePtr inContainer(const std::string& name) const;
};

// A room that only sets its width.
template <int Width>
class PlainStore : public Store {
protected:
    void initData() override {
        Store::initData();
        viewWidth = Width;
    }
};

}  // namespace hospital::ui::stores
