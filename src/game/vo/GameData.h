#pragma once
// The state the whole application shares. Nothing of it is stored between launches.
#include "runtime/base/value.h"

namespace hospital::core {
class FoodListener;
class Listener;
}  // namespace hospital::core

namespace hospital::vo {

class GameData {
public:
    static constexpr int LANG_ENGLISH = 1;
    static constexpr int LANG_SIMPLIFIED_CHINESE = 2;
    static constexpr int LANG_TRADITIONAL_CHINESE = 3;

    static inline rt::NodePtr stage;      // the top of the display tree, set by the shell
    static inline int lang = 0;           // 0 until init()
    static inline int floor = 0;          // the floor shown, 0 to 3
    static inline rt::NodePtr dragLayer;  // the game screen's drag layer
    static inline int packCount = 0;
    static inline bool showTurtorial = true;

    // Sets lang from the device's language text, in any letter case: 2 when it
    // holds "zh-CN", else 3 when it holds "zh-TW", else 1.
    static void init();

    // "FOOD_MOVE": food and drinks report on it, characters listen.
    static core::FoodListener& foodListener();
    // "Escalator"; nobody subscribes.
    static core::Listener& escalatorPersonListener();

    static bool isIOS();
    static bool isAndroid();

    // Counts a gift wrapped or unwrapped; the fifth and later may earn medal 2.
    static void doPack();
};

}  // namespace hospital::vo
