#pragma once
// A plain item for tests: its footprint is a box standing on its origin,
// (-w/2, -h, w, h), of a kind, and it remembers the actions it was told.
#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/base/InteractiveObj.h"

namespace testsupport {

class BoxItem : public hospital::ui::base::InteractiveObj {
public:
    explicit BoxItem(double w = 50, double h = 50, std::int32_t kind = 0, std::uint32_t colour = 0x3366cc) {
        type = kind;
        areaRect = rt::Rect{-w / 2, -h, w, h};
        graphics().beginFill(colour);
        graphics().drawRect(-w / 2, -h, w, h);
    }
    void doAction(const rt::RecordPtr& action) override {
        InteractiveObj::doAction(action);
        if (action) seen.push_back(action->string("type"));
    }
    // How many times it was told an action of the type.
    int actions(const std::string& type) const {
        int n = 0;
        for (const std::string& a : seen) n += a == type;
        return n;
    }

    std::vector<std::string> seen;
};

}  // namespace testsupport
