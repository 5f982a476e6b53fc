/*
 * Binds linkage names to the C++ classes that drive the clips of those names, in one pass with no
 * state of its own. Code that makes an object by name, as TreasureMap::getInstance() does through
 * makeLinked, counts on a binding made here, so registration belongs before the first such call.
 * The names are plain text, so the compiler can't catch a misspelt one.
 */
#include "game/ui/PlayClasses.h"

#include "game/Linkage.h"
#include "game/clips/ReturnClip.h"
#include "game/ui/TreasureMap.h"
#include "game/ui/base/AutoEscalator.h"
#include "game/ui/base/BalloonBomb.h"
#include "game/ui/base/BaseEscalator.h"
#include "game/ui/base/Click2Play.h"
#include "game/ui/bingfang/DiaoShui.h"
#include "game/ui/dpstore/Clock.h"
#include "game/ui/f1/MieHuoQi.h"
#include "game/ui/maxituan/LionPlay.h"
#include "game/ui/maxituan/TreasureMapButton.h"
#include "game/ui/menzhen/Dryer.h"
#include "game/ui/menzhen/Tel.h"
#include "game/ui/muyingshi/ShuiLongTou.h"
#include "game/ui/shoushushi/DiaoShui.h"
#include "game/ui/shoushushi/XianWeiJing.h"
#include "game/ui/youleshi/MousePlay.h"

namespace hospital::ui {

void registerPlayClasses() {
    link<base::TV>("ui.base.TV");
    // Two classes are called DiaoShui. The namespace in the type and the package in the name keep
    // them apart, so the two must agree on each line.
    link<bingfang::DiaoShui>("ui.bingfang.DiaoShui");
    link<shoushushi::DiaoShui>("ui.shoushushi.DiaoShui");
    link<shoushushi::XianWeiJing>("ui.shoushushi.XianWeiJing");
    link<menzhen::Tel>("ui.menzhen.Tel");
    // The ring has no class of its own here: the shared OneShot clip serves under its name.
    link<clips::OneShot>("ui.menzhen.TelRing");
    link<menzhen::Dryer>("ui.menzhen.Dryer");
    link<muyingshi::ShuiLongTou>(muyingshi::ShuiLongTou::CLASS_NAME);
    link<muyingshi::ShuiLongTou2>(muyingshi::ShuiLongTou2::CLASS_NAME);
    link<f1::MieHuoQi>("ui.f1.MieHuoQi");
    link<dpstore::Clock>("ui.dpstore.Clock");
    link<maxituan::TreasureMapButton>(maxituan::TreasureMapButton::CLASS_NAME);
    link<TreasureMap>(TreasureMap::CLASS_NAME);
    link<maxituan::LionPlay>(maxituan::LionPlay::CLASS_NAME);
    link<youleshi::MousePlay>(youleshi::MousePlay::CLASS_NAME);
    link<base::BalloonBomb>(base::BalloonBomb::CLASS_NAME);
    link<base::BaseEscalator>("ui.base.BaseEscalator");
    link<base::AutoEscalator>("ui.base.AutoEscalator");
}

}  // namespace hospital::ui
