/*
 * Binds the linkage names of the character-taking pieces to their C++ classes, and gives the
 * reception counters a way to reach a character by number. That way is a function stored in
 * base::ServiceCenter, which leads to the one PersonPanel, so a counter needs no direct link to
 * the panel. Both the function and the bindings should be in place before a scene with such pieces
 * is built.
 */
#include "game/ui/SeatClasses.h"

#include "game/Linkage.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/canting/Chair.h"
#include "game/ui/f1/Seats.h"
#include "game/ui/f2/Seats.h"
#include "game/ui/f2/TanHuangMa.h"
#include "game/ui/f3/Seats.h"
#include "game/ui/f3/WeightScale.h"
#include "game/ui/f4/Seats.h"
#include "game/ui/menzhen/Seats.h"
#include "game/ui/muyingshi/Seats.h"
#include "game/ui/muyingshi/YuLianC.h"
#include "game/ui/shoushushi/Chair.h"
#include "game/ui/shoushushi/HeCiGongZhenMachine.h"
#include "game/ui/shoushushi/ShouShuTai.h"
#include "game/ui/shoushushi/XRayMachine.h"
#include "game/ui/yake/Chair.h"
#include "game/ui/yake/Seats.h"
#include "game/ui/yake/TangYi.h"

namespace hospital::ui {

void registerSeatClasses() {
    // The panel is looked up inside the lambda, at each call. Registration therefore doesn't
    // create the panel; the first lookup does, if nothing else has made it by then.
    base::ServiceCenter::findPerson = [](int n) { return PersonPanel::getInstance()->getPerson(n); };
    link<canting::Chair>(canting::Chair::CLASS_NAME);
    link<f1::ThreeChairs>(f1::ThreeChairs::CLASS_NAME);
    link<f1::LongChair>(f1::LongChair::CLASS_NAME);
    // Four places have a ServiceCenter and four have a Chair, each a separate class in its own
    // namespace. Taking the name from the class's CLASS_NAME keeps type and name together, so a
    // changed name needs no edit here.
    link<f1::ServiceCenter>(f1::ServiceCenter::CLASS_NAME);
    link<f2::TwoSofas>(f2::TwoSofas::CLASS_NAME);
    link<f2::ServiceCenter>(f2::ServiceCenter::CLASS_NAME);
    link<f2::TanHuangMa>(f2::TanHuangMa::CLASS_NAME);
    link<f3::ThreeChairs>(f3::ThreeChairs::CLASS_NAME);
    link<f3::TwoSofas>(f3::TwoSofas::CLASS_NAME);
    link<f3::WeightScale>(f3::WeightScale::CLASS_NAME);
    link<f4::ThreeChairs>(f4::ThreeChairs::CLASS_NAME);
    link<f4::TwoSofas>(f4::TwoSofas::CLASS_NAME);
    link<menzhen::Chair>(menzhen::Chair::CLASS_NAME);
    link<menzhen::ServiceCenter>(menzhen::ServiceCenter::CLASS_NAME);
    link<muyingshi::XiaoDengZi>(muyingshi::XiaoDengZi::CLASS_NAME);
    link<muyingshi::LittleBabyCar>(muyingshi::LittleBabyCar::CLASS_NAME);
    link<muyingshi::YingErChe>(muyingshi::YingErChe::CLASS_NAME);
    link<muyingshi::EYuChair>(muyingshi::EYuChair::CLASS_NAME);
    link<shoushushi::Chair>(shoushushi::Chair::CLASS_NAME);
    link<shoushushi::XRayMachine>(shoushushi::XRayMachine::CLASS_NAME);
    link<shoushushi::HeCiGongZhenMachine>(shoushushi::HeCiGongZhenMachine::CLASS_NAME);
    link<shoushushi::ShouShuTai>(shoushushi::ShouShuTai::CLASS_NAME);
    link<yake::ServiceCenter>(yake::ServiceCenter::CLASS_NAME);
    link<yake::YanKeArea>(yake::YanKeArea::CLASS_NAME);
    link<yake::Chair>(yake::Chair::CLASS_NAME);
    link<yake::TangYi>(yake::TangYi::CLASS_NAME);
    link<muyingshi::YuLianC>(muyingshi::YuLianC::CLASS_NAME);
}

}  // namespace hospital::ui
