/*
 * Backs the type constants with a table of names and values, one shared listener and a test for
 * kinds that can be eaten.
 */
#include "game/vo/Constant.h"

#include <algorithm>
#include <array>

#include "game/core/Listener.h"

namespace hospital::vo {

std::span<const TypeIdName> Constant::typeIds() {
// Table and constants come from one macro list, and `#name` turns each entry into its own text, so
// names and values stay in step.
#define HOSPITAL_TYPE_ID_ENTRY(name, value) TypeIdName{#name, value},
    static constexpr TypeIdName table[] = {HOSPITAL_TYPE_IDS(HOSPITAL_TYPE_ID_ENTRY)};
#undef HOSPITAL_TYPE_ID_ENTRY
    // The table is static, so the returned span stays valid.
    return table;
}

core::Listener& Constant::moveListener() {
    static core::Listener listener;
    return listener;
}

// A kind counts as eatable only if listed here; a new food has to be added by hand.
bool Constant::isEatable(std::int32_t type) {
    static constexpr std::array eatable = {
        TYPE_COOKED_FOOD, TYPE_BAI_LUO_BO, TYPE_YANG_CONG,  TYPE_HAMBURGER,        TYPE_SHU_TIAO,
        TYPE_KE_LE,       TYPE_SHENG_CAI,  TYPE_BREAD,      TYPE_APPLE,            TYPE_LEMON,
        TYPE_ORANGLE,     TYPE_JUICE_BOTTLE, TYPE_ICECREAM, TYPE_CAKE1,            TYPE_CAKE2,
        TYPE_CAKE3,       TYPE_CAKE4,      TYPE_CAI_DAN_TOY_CAKE, TYPE_CUP,        TYPE_CAI_DAN_ICECREAM,
        TYPE_CAI_DAN_BANG_BANG_TANG, TYPE_APPLE_WITH_CROWN,
    };
    return std::find(eatable.begin(), eatable.end(), type) != eatable.end();
}

}  // namespace hospital::vo
