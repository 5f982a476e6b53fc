/*
 * Ties C++ classes to the names under which artwork asks for them, with the marker shapes
 * registered through their own function. Five bins are linked here, four of them called LaJiTong
 * in different namespaces, so the class and its CLASS_NAME have to come from the same namespace on
 * each line.
 */
#include "game/ui/base/ObjectClasses.h"

#include "game/Linkage.h"
#include "game/ui/base/RubbishBin.h"
#include "game/ui/bingfang/BingFangBalloonC.h"
#include "game/ui/canting/Desk.h"
#include "game/ui/canting/LaJiTong.h"
#include "game/ui/f2/LaJiTong.h"
#include "game/ui/muyingshi/LaJiTong.h"
#include "game/ui/shoushushi/LaJiTong.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "game/ui/muyingshi/YuGang.h"
#include "game/ui/shiwai/ClawnBubbles.h"

namespace hospital::ui::base {

void registerObjectClasses() {
    disableShapes::registerClasses();
    link<RubbishBin>(RubbishBin::CLASS_NAME);
    link<shiwai::ClawnBubbles>(shiwai::ClawnBubbles::CLASS_NAME);
    link<bingfang::BingFangBalloonC>(bingfang::BingFangBalloonC::CLASS_NAME);
    link<canting::Desk>(canting::Desk::CLASS_NAME);
    link<canting::LaJiTong>(canting::LaJiTong::CLASS_NAME);
    link<f2::LaJiTong>(f2::LaJiTong::CLASS_NAME);
    link<muyingshi::LaJiTong>(muyingshi::LaJiTong::CLASS_NAME);
    link<shoushushi::LaJiTong>(shoushushi::LaJiTong::CLASS_NAME);
    link<muyingshi::YuGang>(muyingshi::YuGang::CLASS_NAME);
}

}  // namespace hospital::ui::base
