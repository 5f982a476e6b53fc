/*
 * Ties item classes to the names they are created under, one link per class, grouped by the place
 * the items belong to. It keeps no state of its own: the function is a flat list of link calls
 * plus one function pointer set on the base item class. The class in the angle brackets and the
 * text in the parentheses must agree, and where the text is a literal the compiler can't check
 * that.
 */
#include "game/ui/ItemCatalogue.h"

#include "game/Linkage.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/Virus.h"
#include "game/ui/bf1/ATMMachine.h"
#include "game/ui/bf1/Items.h"
#include "game/ui/bingfang/Items.h"
#include "game/ui/caidan/CottonCandy.h"
#include "game/ui/canting/Items.h"
#include "game/ui/common/GiftBox.h"
#include "game/ui/f1/Items.h"
#include "game/ui/f1/No.h"
#include "game/ui/f1/OrderMachine.h"
#include "game/ui/f2/Items.h"
#include "game/ui/f2/MieHuoQi.h"
#include "game/ui/f2/WeiShengZhiBox.h"
#include "game/ui/f3/Items.h"
#include "game/ui/f4/Items.h"
#include "game/ui/jinianpindian/JiNianPin.h"
#include "game/ui/menzhen/Items.h"
#include "game/ui/muyingshi/Items.h"
#include "game/ui/shangdian/BrokenPlante.h"
#include "game/ui/shiwai/Bubble.h"
#include "game/ui/shoushushi/Items.h"
#include "game/ui/toystore/Toy.h"
#include "game/ui/yake/Items.h"

namespace hospital::ui {

// A new item class needs its own line here as well as its header above. The order of the groups
// carries no data from one to the next.
void registerItemCatalogue() {
    link<f1::FirstAidBox>("ui.f1.FirstAidBox");
    link<f1::PenZai>("ui.f1.PenZai");
    // Where a class declares CLASS_NAME, the constant is passed instead of a literal, so the name
    // is kept in one place.
    link<f1::No>(f1::No::CLASS_NAME);

    link<f2::Reporter>("ui.f2.Reporter");
    // The item itself; WeiShengZhiBox, linked near the end, is a separate class with a longer
    // name, so the two must not be swapped.
    link<f2::WeiShengZhi>("ui.f2.WeiShengZhi");
    link<f2::MieHuoQi>("ui.f2.MieHuoQi");

    link<f3::Book>("ui.f3.Book");

    // Book1 to Book3 are also class names in shoushushi; the "ui.f4." part is what keeps the two
    // sets apart.
    link<f4::Book1>("ui.f4.Book1");
    link<f4::Book2>("ui.f4.Book2");
    link<f4::Book3>("ui.f4.Book3");
    link<f4::GuaiGun>("ui.f4.GuaiGun");
    link<f4::GuaiZhang>("ui.f4.GuaiZhang");
    link<f4::BengDaiWa>("ui.f4.BengDaiWa");

    // PenZai exists in f1 too. The namespace in the template argument and the one in the text have
    // to change together, or a name would lead to the other place's class.
    link<yake::PenZai>("ui.yake.PenZai");
    link<yake::ShiLiBiaoGun>("ui.yake.ShiLiBiaoGun");
    link<yake::ShiLiZheYan>("ui.yake.ShiLiZheYan");
    link<yake::YaoPing1>("ui.yake.YaoPing1");
    link<yake::YaoPing2>("ui.yake.YaoPing2");

    link<menzhen::ZheDieLian>("ui.menzhen.ZheDieLian");
    link<menzhen::ReportPaper>("ui.menzhen.ReportPaper");
    // YaoPing1 and YaoPing2 repeat the yake names, while 3 to 5 have no counterpart there.
    link<menzhen::YaoPing1>("ui.menzhen.YaoPing1");
    link<menzhen::YaoPing2>("ui.menzhen.YaoPing2");
    link<menzhen::YaoPing3>("ui.menzhen.YaoPing3");
    link<menzhen::YaoPing4>("ui.menzhen.YaoPing4");
    link<menzhen::YaoPing5>("ui.menzhen.YaoPing5");

    link<muyingshi::BaoGaoDan>("ui.muyingshi.BaoGaoDan");
    link<muyingshi::NaiPing>("ui.muyingshi.NaiPing");
    // The numbers in names are not a running series: there is FuShi3 here without a 1 or 2, so
    // don't derive names by counting.
    link<muyingshi::FuShi3>("ui.muyingshi.FuShi3");
    link<muyingshi::WanJu1>("ui.muyingshi.WanJu1");

    link<shoushushi::ShaoBei1>("ui.shoushushi.ShaoBei1");
    link<shoushushi::ShaoPing>("ui.shoushushi.ShaoPing");
    link<shoushushi::ShiGuan1>("ui.shoushushi.ShiGuan1");
    link<shoushushi::ShiGuan2>("ui.shoushushi.ShiGuan2");
    link<shoushushi::Book1>("ui.shoushushi.Book1");
    link<shoushushi::Book2>("ui.shoushushi.Book2");
    link<shoushushi::Book3>("ui.shoushushi.Book3");
    link<shoushushi::Book4>("ui.shoushushi.Book4");
    link<shoushushi::Pill>("ui.shoushushi.Pill");

    link<canting::Paper>("ui.canting.Paper");
    link<canting::TiaoWeiPing1>("ui.canting.TiaoWeiPing1");
    link<canting::TiaoWeiPing2>("ui.canting.TiaoWeiPing2");
    // Apple is linked again under bingfang as a different class.
    link<canting::Apple>("ui.canting.Apple");
    link<canting::Beaf>("ui.canting.Beaf");
    link<canting::ChaShao>("ui.canting.ChaShao");
    link<canting::Hotdog3>("ui.canting.Hotdog3");
    link<canting::ZhaXia>("ui.canting.ZhaXia");
    link<canting::ZhaYu>("ui.canting.ZhaYu");
    link<canting::ZhuShi1>("ui.canting.ZhuShi1");
    link<canting::ZhuShi2>("ui.canting.ZhuShi2");

    link<bf1::Money>("ui.bf1.Money");
    link<bf1::Cake1>("ui.bf1.Cake1");
    link<bf1::Cake2>("ui.bf1.Cake2");

    // This set counts from 0, so the last one, Bubble8, is the ninth class.
    link<shiwai::Bubble0>("ui.shiwai.Bubble0");
    link<shiwai::Bubble1>("ui.shiwai.Bubble1");
    link<shiwai::Bubble2>("ui.shiwai.Bubble2");
    link<shiwai::Bubble3>("ui.shiwai.Bubble3");
    link<shiwai::Bubble4>("ui.shiwai.Bubble4");
    link<shiwai::Bubble5>("ui.shiwai.Bubble5");
    link<shiwai::Bubble6>("ui.shiwai.Bubble6");
    link<shiwai::Bubble7>("ui.shiwai.Bubble7");
    link<shiwai::Bubble8>("ui.shiwai.Bubble8");

    link<bingfang::BingFangBalloon1>("ui.bingfang.BingFangBalloon1");
    link<bingfang::BingFangBalloon2>("ui.bingfang.BingFangBalloon2");
    link<bingfang::BingFangBalloon3>("ui.bingfang.BingFangBalloon3");
    // The first of this set has no number: the names run YaoPing, YaoPing2, YaoPing3, YaoPing4.
    link<bingfang::YaoPing>("ui.bingfang.YaoPing");
    link<bingfang::YaoPing2>("ui.bingfang.YaoPing2");
    link<bingfang::YaoPing3>("ui.bingfang.YaoPing3");
    link<bingfang::YaoPing4>("ui.bingfang.YaoPing4");
    link<bingfang::CupCake1>("ui.bingfang.CupCake1");
    link<bingfang::CupCake2>("ui.bingfang.CupCake2");
    link<bingfang::CaoMei>("ui.bingfang.CaoMei");
    link<bingfang::PuTao>("ui.bingfang.PuTao");
    // Cake3 and Cake4 belong here, whereas Cake1 and Cake2 are bf1 classes.
    link<bingfang::Cake3>("ui.bingfang.Cake3");
    link<bingfang::Cake4>("ui.bingfang.Cake4");
    link<bingfang::Icecream>("ui.bingfang.Icecream");
    link<bingfang::MianHuaTang>("ui.bingfang.MianHuaTang");
    link<bingfang::HanBao>("ui.bingfang.HanBao");
    link<bingfang::Drink1>("ui.bingfang.Drink1");
    link<bingfang::Apple>("ui.bingfang.Apple");
    link<bingfang::Hotdog>("ui.bingfang.Hotdog");
    link<bingfang::Fruits>("ui.bingfang.Fruits");
    link<bingfang::Drink2>("ui.bingfang.Drink2");
    link<bingfang::Burger2>("ui.bingfang.Burger2");
    link<bingfang::Cole>("ui.bingfang.Cole");

    link<base::BookInHand>(base::BookInHand::CLASS_NAME);
    // One class per virus, numbered from 1, unlike the bubbles.
    link<base::Virus1>("ui.base.Virus1");
    link<base::Virus2>("ui.base.Virus2");
    link<base::Virus3>("ui.base.Virus3");
    link<base::Virus4>("ui.base.Virus4");
    link<base::Virus5>("ui.base.Virus5");

    link<toystore::Toy>("ui.toystore.Toy");
    link<caidan::SpecialMHT>("ui.caidan.SpecialMHT");
    link<common::GiftBox>(common::GiftBox::CLASS_NAME);
    // Not a link: it stores GiftBox::make in a static pointer of InteractiveObj, so code that
    // knows only the base class can make a gift box through it. It has to be set before that
    // pointer is used for this purpose.
    base::InteractiveObj::makeGiftBox = &common::GiftBox::make;
    link<jinianpindian::JiNianPin1>("ui.jinianpindian.JiNianPin1");
    link<jinianpindian::JiNianPin2>("ui.jinianpindian.JiNianPin2");
    link<jinianpindian::JiNianPin3>("ui.jinianpindian.JiNianPin3");
    link<shangdian::BrokenPlante>("ui.shangdian.BrokenPlante");

    // The machines' sides that thrown-away tickets, notes and tissues call.
    link<f1::OrderMachine>(f1::OrderMachine::CLASS_NAME);
    // This class, OrderMachine and WeiShengZhiBox are also linked by registerMachineClasses() with
    // the same names, so a renamed class has to be changed in both lists.
    link<bf1::ATMMachine>(bf1::ATMMachine::CLASS_NAME);
    link<f2::WeiShengZhiBox>(f2::WeiShengZhiBox::CLASS_NAME);
}

}  // namespace hospital::ui
