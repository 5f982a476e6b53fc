#include "game/ui/base/FurnitureClasses.h"

#include "game/Linkage.h"
#include "game/ui/bingfang/Holders.h"
#include "game/ui/canting/Holders.h"
#include "game/ui/f2/Holders.h"
#include "game/ui/f3/Holders.h"
#include "game/ui/f4/Holders.h"
#include "game/ui/menzhen/Holders.h"
#include "game/ui/muyingshi/Holders.h"
#include "game/ui/shoushushi/Holders.h"
#include "game/ui/yake/Holders.h"

namespace hospital::ui::base {

void registerFurnitureClasses() {
    link<bingfang::Desk1>(bingfang::Desk1::CLASS_NAME);
    link<bingfang::Desk2>(bingfang::Desk2::CLASS_NAME);
    link<bingfang::Desk3>(bingfang::Desk3::CLASS_NAME);
    link<bingfang::Desk4>(bingfang::Desk4::CLASS_NAME);
    link<canting::FoodHolder>(canting::FoodHolder::CLASS_NAME);
    link<canting::WeiBoLuTop>(canting::WeiBoLuTop::CLASS_NAME);
    link<f2::Desk>(f2::Desk::CLASS_NAME);
    link<f3::Desk>(f3::Desk::CLASS_NAME);
    link<f3::HengBan>(f3::HengBan::CLASS_NAME);
    link<f3::Table>(f3::Table::CLASS_NAME);
    link<f4::Desk>(f4::Desk::CLASS_NAME);
    link<menzhen::DC1>(menzhen::DC1::CLASS_NAME);
    link<menzhen::DC2>(menzhen::DC2::CLASS_NAME);
    link<menzhen::MenZhenGui>(menzhen::MenZhenGui::CLASS_NAME);
    link<muyingshi::ChuGui3>(muyingshi::ChuGui3::CLASS_NAME);
    link<muyingshi::XiYuYongPin>(muyingshi::XiYuYongPin::CLASS_NAME);
    link<muyingshi::Desk>(muyingshi::Desk::CLASS_NAME);
    link<muyingshi::ZhangPeng>(muyingshi::ZhangPeng::CLASS_NAME);
    link<shoushushi::BookStore>(shoushushi::BookStore::CLASS_NAME);
    link<shoushushi::ObjDesk>(shoushushi::ObjDesk::CLASS_NAME);
    link<shoushushi::ToolBox>(shoushushi::ToolBox::CLASS_NAME);
    link<yake::YaKeTools>(yake::YaKeTools::CLASS_NAME);
    link<yake::Robot>(yake::Robot::CLASS_NAME);
}

}  // namespace hospital::ui::base
