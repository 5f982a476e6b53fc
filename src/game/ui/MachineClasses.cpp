/*
 * Ties the machine and prop classes to their creation names. Every line takes the name from the
 * class's own CLASS_NAME, so a rename needs no edit to a string here. The function holds no state
 * and passes nothing between the calls.
 */
#include "game/ui/MachineClasses.h"

#include "game/Linkage.h"
#include "game/ui/bf1/ATMMachine.h"
#include "game/ui/canting/ChuanSongDai.h"
#include "game/ui/canting/DrinkMachine.h"
#include "game/ui/canting/PaperBox.h"
#include "game/ui/canting/ShuiCao.h"
#include "game/ui/canting/WeiBoLu.h"
#include "game/ui/f1/AutoSaleMachine.h"
#include "game/ui/f1/OrderMachine.h"
#include "game/ui/f1/StaticPenZai.h"
#include "game/ui/f1/WaterMachine.h"
#include "game/ui/f2/WeiShengZhiBox.h"
#include "game/ui/f3/CoffeeMachine.h"
#include "game/ui/f4/AutoSaleMachine.h"
#include "game/ui/menzhen/DaYinJi.h"
#include "game/ui/menzhen/ShuiCao.h"
#include "game/ui/muyingshi/ChuangLian.h"
#include "game/ui/muyingshi/WaterMachine.h"
#include "game/ui/shoushushi/OLamp.h"
#include "game/ui/shoushushi/PillMaker.h"
#include "game/ui/shoushushi/ShaoPingJia.h"
#include "game/ui/yake/JiXieBi.h"
#include "game/ui/yake/ShuiCao.h"

namespace hospital::ui {

void registerMachineClasses() {
    link<canting::PaperBox>(canting::PaperBox::CLASS_NAME);
    // This class, OrderMachine and ATMMachine are linked by registerItemCatalogue() as well, under
    // the same constants.
    link<f2::WeiShengZhiBox>(f2::WeiShengZhiBox::CLASS_NAME);
    link<f1::OrderMachine>(f1::OrderMachine::CLASS_NAME);
    link<menzhen::DaYinJi>(menzhen::DaYinJi::CLASS_NAME);
    link<f1::AutoSaleMachine>(f1::AutoSaleMachine::CLASS_NAME);
    // f1 and f4 each have an AutoSaleMachine; the namespace must be the same in the template
    // argument and the constant.
    link<f4::AutoSaleMachine>(f4::AutoSaleMachine::CLASS_NAME);
    link<shoushushi::PillMaker>(shoushushi::PillMaker::CLASS_NAME);
    link<bf1::ATMMachine>(bf1::ATMMachine::CLASS_NAME);

    link<canting::DrinkMachine>(canting::DrinkMachine::CLASS_NAME);
    link<f1::WaterMachine>(f1::WaterMachine::CLASS_NAME);
    // A different class from the f1 WaterMachine on the line before.
    link<muyingshi::WaterMachine>(muyingshi::WaterMachine::CLASS_NAME);
    link<f3::CoffeeMachine>(f3::CoffeeMachine::CLASS_NAME);
    link<canting::WeiBoLu>(canting::WeiBoLu::CLASS_NAME);
    link<canting::ChuanSongDai>(canting::ChuanSongDai::CLASS_NAME);
    link<shoushushi::ShaoPingJia>(shoushushi::ShaoPingJia::CLASS_NAME);

    // Three places have a ShuiCao of their own, each linked separately.
    link<canting::ShuiCao>(canting::ShuiCao::CLASS_NAME);
    link<menzhen::ShuiCao>(menzhen::ShuiCao::CLASS_NAME);
    link<yake::ShuiCao>(yake::ShuiCao::CLASS_NAME);
    link<muyingshi::ChuangLian>(muyingshi::ChuangLian::CLASS_NAME);
    // OLamp1 and OLamp2 are separate classes, each with its own CLASS_NAME, as are the two
    // JiXieBi.
    link<shoushushi::OLamp1>(shoushushi::OLamp1::CLASS_NAME);
    link<shoushushi::OLamp2>(shoushushi::OLamp2::CLASS_NAME);
    link<yake::JiXieBi1>(yake::JiXieBi1::CLASS_NAME);
    link<yake::JiXieBi2>(yake::JiXieBi2::CLASS_NAME);
    link<f1::StaticPenZai>(f1::StaticPenZai::CLASS_NAME);
}

}  // namespace hospital::ui
