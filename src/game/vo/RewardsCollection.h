#pragma once
// The medal collection's interface: it keeps no record, answers that every
// medal was got and shows nothing.
#include <memory>

#include "runtime/display/container.h"

namespace hospital::vo {

class RewardsCollection : public rt::Sprite {
public:
    static constexpr int MEDAL_PHOTOGRAPHY = 1;
    static constexpr int MEDAL_FOOD = 2;
    static constexpr int MEDAL_FASHION = 3;
    static constexpr int MEDAL_SHOPPING = 4;
    static constexpr int MEDAL_EXPLORER = 5;
    static constexpr int MEDAL_GREEN = 6;
    static constexpr int MEDAL_GAMING = 7;
    static constexpr int MEDAL_HAPPY = 8;
    static constexpr int MEDAL_FUNS = 9;
    static constexpr int MEDAL_TECH = 10;
    static constexpr int MEDAL_MAGICIAN = 11;
    static constexpr int MEDAL_DINOSAUR = 12;

    // A new, empty collection on every call.
    static std::shared_ptr<RewardsCollection> getInstance() { return std::make_shared<RewardsCollection>(); }

    bool hasGot(int /*id*/) const { return true; }
    // 0 stands for the whole collection.
    void show(int /*id*/ = 0) {}
    void onEggGot(int /*id*/) {}
    void showLanMao() {}
};

}  // namespace hospital::vo
