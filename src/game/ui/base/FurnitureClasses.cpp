/*
 * Pairs C++ classes with string names through calls to link, in a single function with no branches
 * and no state of its own. The type argument picks the class and the string is the name it is
 * registered under, so the two halves of a line belong together. The props come first with names
 * written out, and the holders follow with names taken from the classes themselves.
 */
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
    // The one class in this list that needs no place prefix.
    link<FixedPart>(FixedPart::CLASS_NAME);
    // The holders' props.
    link<bingfang::FlowerB1>("ui.bingfang.FlowerB1");
    // These names are literals that repeat the namespace and class, so renaming a prop class does
    // not change its registered name; the string has to be edited separately.
    link<bingfang::PhotoFrame>("ui.bingfang.PhotoFrame");
    link<bingfang::ZhiJinHe>("ui.bingfang.ZhiJinHe");
    link<bingfang::Flower2>("ui.bingfang.Flower2");
    link<f2::HuaPen2>("ui.f2.HuaPen2");
    link<f3::FlowerBasket>("ui.f3.FlowerBasket");
    link<f4::Flowers>("ui.f4.Flowers");
    link<menzhen::PenZai4>("ui.menzhen.PenZai4");
    link<muyingshi::XiangKuang>("ui.muyingshi.XiangKuang");
    link<muyingshi::BabyDog>("ui.muyingshi.BabyDog");
    link<muyingshi::XiaoChouWanJu>("ui.muyingshi.XiaoChouWanJu");
    // From here on each name comes from a CLASS_NAME constant, and both halves of a line must name
    // the same type: f3::Desk paired with f2::Desk::CLASS_NAME would register the wrong pair. The
    // lines run alphabetically by place and, within a place, by class.
    link<bingfang::Desk1>(bingfang::Desk1::CLASS_NAME);
    link<bingfang::Desk2>(bingfang::Desk2::CLASS_NAME);
    link<bingfang::Desk3>(bingfang::Desk3::CLASS_NAME);
    link<bingfang::Desk4>(bingfang::Desk4::CLASS_NAME);
    link<bingfang::LittleDesk>(bingfang::LittleDesk::CLASS_NAME);
    link<bingfang::ToySet>(bingfang::ToySet::CLASS_NAME);
    link<canting::FoodHolder>(canting::FoodHolder::CLASS_NAME);
    link<canting::ShuiGuoShiWu>(canting::ShuiGuoShiWu::CLASS_NAME);
    link<canting::WeiBoLuTop>(canting::WeiBoLuTop::CLASS_NAME);
    // Desk recurs in f3, f4 and muyingshi, and XiaoGui in f3 and f4, so the place prefix is what
    // tells these types apart.
    link<f2::Desk>(f2::Desk::CLASS_NAME);
    link<f2::ReporterC>(f2::ReporterC::CLASS_NAME);
    link<f2::XiaoGui>(f2::XiaoGui::CLASS_NAME);
    link<f3::Desk>(f3::Desk::CLASS_NAME);
    link<f3::HengBan>(f3::HengBan::CLASS_NAME);
    link<f3::InfoCardC>(f3::InfoCardC::CLASS_NAME);
    link<f3::Table>(f3::Table::CLASS_NAME);
    link<f3::XiaoGui>(f3::XiaoGui::CLASS_NAME);
    link<f4::Desk>(f4::Desk::CLASS_NAME);
    link<f4::WallC>(f4::WallC::CLASS_NAME);
    link<f4::XiaoGui>(f4::XiaoGui::CLASS_NAME);
    link<menzhen::DC1>(menzhen::DC1::CLASS_NAME);
    link<menzhen::DC2>(menzhen::DC2::CLASS_NAME);
    link<menzhen::GuiZi>(menzhen::GuiZi::CLASS_NAME);
    link<menzhen::MenZhenGui>(menzhen::MenZhenGui::CLASS_NAME);
    link<muyingshi::BaoGaoJia>(muyingshi::BaoGaoJia::CLASS_NAME);
    link<muyingshi::ChuGui1>(muyingshi::ChuGui1::CLASS_NAME);
    link<muyingshi::ChuGui2>(muyingshi::ChuGui2::CLASS_NAME);
    link<muyingshi::ChuGui3>(muyingshi::ChuGui3::CLASS_NAME);
    link<muyingshi::Desk>(muyingshi::Desk::CLASS_NAME);
    link<muyingshi::XiYuYongPin>(muyingshi::XiYuYongPin::CLASS_NAME);
    link<muyingshi::ZhangPeng>(muyingshi::ZhangPeng::CLASS_NAME);
    link<shoushushi::BookStore>(shoushushi::BookStore::CLASS_NAME);
    link<shoushushi::ObjDesk>(shoushushi::ObjDesk::CLASS_NAME);
    link<shoushushi::ShiGuanJia>(shoushushi::ShiGuanJia::CLASS_NAME);
    link<shoushushi::ToolBox>(shoushushi::ToolBox::CLASS_NAME);
    link<yake::GlassGui>(yake::GlassGui::CLASS_NAME);
    link<yake::Robot>(yake::Robot::CLASS_NAME);
    link<yake::XiaoGuiTop>(yake::XiaoGuiTop::CLASS_NAME);
    link<yake::YaGui>(yake::YaGui::CLASS_NAME);
    link<yake::YaKeTools>(yake::YaKeTools::CLASS_NAME);
}

}  // namespace hospital::ui::base
