#pragma once
// The vocabulary of the object model: the type id of every item and character
// kind, motion constants, screen states, the mouse's pointer id, the move-check
// channel and the test of what a character eats.
#include <cstdint>
#include <span>
#include <string_view>

namespace hospital::core {
class Listener;
}

namespace hospital::vo {

// Every type id, once: X(name, value). Drop targets decide by these first.
// TYPE_BABY was declared as 100000000000, of which 32 bits keep 1215752192.
#define HOSPITAL_TYPE_IDS(X)                                                                                      \
    X(TYPE_GIFT_BOX, 1001) X(TYPE_PERSON, 1002) X(TYPE_PHOTO, 1003) X(TYPE_BABY, 1215752192)                       \
    X(TYPE_LUN_YI, 100001) X(TYPE_FIRST_AID_BOX, 100002) X(TYPE_DAN_JIA, 100003) X(TYPE_PEN_ZAI, 100004)            \
    X(TYPE_YI_DONG_LA_JI_TONG, 100005) X(TYPE_TEA_CUP, 100006) X(TYPE_SHI_LI_GUN, 100007)                          \
    X(TYPE_SHI_LI_ZHE_YAN, 100008) X(TYPE_SHI_GUAN, 100009) X(TYPE_SHAO_PING, 100010) X(TYPE_KOU_ZHAO, 100011)     \
    X(TYPE_JIA_YA, 100012) X(TYPE_BING_FANG_BALLOON, 100013) X(TYPE_COIN, 100014) X(TYPE_VIRUS, 100015)            \
    X(TYPE_GUAI_ZHANG, 100016) X(TYPE_GUAI_GUN, 100017) X(TYPE_BENG_DAI_WA, 100018) X(TYPE_NAI_PING, 100019)       \
    X(TYPE_TEA_PACK, 100020) X(TYPE_PING_FENG, 100021) X(TYPE_BAO_GAO_DAN, 100022) X(TYPE_INFO_CARD, 100023)       \
    X(TYPE_SHAO_BEI, 100024)                                                                                      \
    X(TYPE_MONEY, 2001) X(TYPE_CAKE1, 2002) X(TYPE_CAKE2, 2003) X(TYPE_CAKE3, 2004) X(TYPE_CAKE4, 2005)            \
    X(TYPE_CART, 2006) X(TYPE_ICECREAM, 2007) X(TYPE_SBALLOON, 2008) X(TYPE_SLBALLOON, 2009)                       \
    X(TYPE_JI_MU, 5001) X(TYPE_PAO_PAO_JI, 5002) X(TYPE_TENNIS_BALL, 5003) X(TYPE_RACE_CAR, 5004)                  \
    X(TYPE_CLOTHE, 6001) X(TYPE_GLASS, 6002) X(TYPE_HAT, 6004) X(TYPE_BAG, 6005) X(TYPE_TOY_PET, 6007)             \
    X(TYPE_BOOK, 6008) X(TYPE_OBJ_IN_HAND, 6009)                                                                  \
    X(TYPE_SAN_WEN_YU, 7001) X(TYPE_BI_GUAN, 7005) X(TYPE_HAI_LUO, 7006) X(TYPE_BAI_LUO_BO, 7007)                  \
    X(TYPE_YANG_CONG, 7008) X(TYPE_SHENG_CAI, 7009) X(TYPE_ORANGLE, 7010) X(TYPE_APPLE, 7011) X(TYPE_LEMON, 7012)  \
    X(TYPE_JUICE_BOTTLE, 7013) X(TYPE_SOLID_BOX1, 7014) X(TYPE_SOLID_BOX2, 7015) X(TYPE_COOKED_FOOD, 7016)         \
    X(TYPE_CUP, 7017) X(TYPE_BREAD, 7018) X(TYPE_DECO_FLOWER, 7019) X(TYPE_CHAN_ZI, 7020)                          \
    X(TYPE_INVOICE, 8001) X(TYPE_MIE_HUO_QI, 8002)                                                                \
    X(TYPE_FLOWER, 9001) X(TYPE_FLOWERS, 9002) X(TYPE_DOLL, 9003) X(TYPE_SHUI_HU, 9005)                            \
    X(TYPE_UMBRELLA, 10001) X(TYPE_XIANG_SHUI, 10002) X(TYPE_ZHI_JI_HE, 10003) X(TYPE_FOOD_C, 10004)               \
    X(TYPE_HAMBURGER, 10005) X(TYPE_KE_LE, 10006) X(TYPE_SHU_TIAO, 10007) X(TYPE_BAO_ZHEN, 10008)                  \
    X(TYPE_COFFEE_CUP, 11001)                                                                                     \
    X(TYPE_CAN_TING_CUP, 12001) X(TYPE_PIZZA, 12002) X(TYPE_EGG, 12003) X(TYPE_XIA, 12004) X(TYPE_NIU_ROU, 12005)  \
    X(TYPE_FISH, 12006) X(TYPE_DA_WAN, 12007) X(TYPE_CHAO_GUO, 12008) X(TYPE_TANG_GUO, 12009)                      \
    X(TYPE_YAO_CAI, 13001) X(TYPE_NAN_GUA_CHE, 13002)                                                             \
    X(TYPE_TICKET, 140001) X(TYPE_MIAN_HUA_TANG, 140002) X(TYPE_BUBBLE, 140003) X(TYPE_ITEM_DIAMOND, 14003)        \
    X(TYPE_REWARD_ITEM, 15001)                                                                                    \
    X(TYPE_CAI_DAN_FOOTBALL, 200001) X(TYPE_CAI_DAN_DIAMOND, 200002) X(TYPE_CAI_DAN_ICECREAM, 200003)              \
    X(TYPE_CAI_DAN_BAO_SHI, 200004) X(TYPE_CAI_DAN_BANG_BANG_TANG, 200005) X(TYPE_CAI_DAN_TOY_CAKE, 200006)        \
    X(TYPE_APPLE_WITH_CROWN, 200007)

struct TypeIdName {
    std::string_view name;
    std::int32_t value;
};

class Constant {
public:
#define HOSPITAL_DECLARE_TYPE_ID(name, value) static constexpr std::int32_t name = value;
    HOSPITAL_TYPE_IDS(HOSPITAL_DECLARE_TYPE_ID)
#undef HOSPITAL_DECLARE_TYPE_ID

    // Every type id with its name, in declaration order.
    static std::span<const TypeIdName> typeIds();

    // The pointer id of the mouse, which carries no touch point id.
    static constexpr int DEFAULT_TOUCHED_ID = -9999;

    // Screen states.
    static constexpr unsigned STATE_UNSET = 0;
    static constexpr unsigned STATE_STARTED = 1;
    static constexpr unsigned STATE_PAUSED = 2;
    static constexpr unsigned STATE_STOPPED = 3;

    // Motion, in design pixels and milliseconds.
    static constexpr double GSPEED = 0.004;            // px/ms² per unit of an item's gravity
    static constexpr double MAX_YSPEED = 4;            // px/ms, cap of a falling item's speed
    static constexpr double XSPEED = 1;                // px/ms, sideways slide to a target
    static constexpr double PERSON_ALIGN_SPEED = 0.9;  // px/ms, the panel closing up its row
    static constexpr double PERSON_MAX_LEG_ROTATION = 45;  // degrees
    static constexpr double ESCALATOR_SPEED = 0.5;

    // "MOVE_CHECK" with {view: the dragged thing}; made on first use.
    static core::Listener& moveListener();

    // Whether a character consumes an item of this kind.
    static bool isEatable(std::int32_t type);
};

}  // namespace hospital::vo
