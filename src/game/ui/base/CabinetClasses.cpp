/*
 * Ties each listed class to the artwork named by its own CLASS_NAME; a new cabinet needs its
 * header included here and its type added to the list.
 */
#include "game/ui/base/CabinetClasses.h"

#include "game/Linkage.h"
#include "game/ui/bingfang/ChouTi.h"
#include "game/ui/canting/Fridges.h"
#include "game/ui/f2/BathRoom.h"
#include "game/ui/menzhen/Cabinets.h"
#include "game/ui/muyingshi/ChouTi.h"
#include "game/ui/shoushushi/Cabinets.h"
#include "game/ui/yake/Cabinets.h"

namespace hospital::ui::base {

namespace {

// The fold over the comma calls link once per type, from left to right; a type without CLASS_NAME
// does not compile.
template <class... T>
void linkAll() {
    (link<T>(T::CLASS_NAME), ...);
}

}  // namespace

void registerCabinetClasses() {
    linkAll<bingfang::ChouTi11, bingfang::ChouTi12, bingfang::ChouTi21, bingfang::ChouTi22, bingfang::ChouTi31,
            bingfang::ChouTi32, bingfang::ChouTi41, bingfang::ChouTi42, muyingshi::ChouTi11, muyingshi::ChouTi12,
            menzhen::YaoGui, menzhen::XiaoGuiZi, menzhen::YiGui1, menzhen::YiGui2, yake::ChuGui1, yake::ChuGui2,
            shoushushi::YiChu1, shoushushi::YiChu2, canting::FridgeBottom, canting::FridgeTopper, f2::BathRoom>();
}

}  // namespace hospital::ui::base
