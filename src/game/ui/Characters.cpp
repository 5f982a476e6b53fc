/*
 * Ties each character and wearable class to the name it is linked under. It is a plain table of
 * calls with no state of its own.
 */
#include "game/ui/Characters.h"

#include "game/Linkage.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/RedEye.h"
#include "game/ui/base/SmallPerson.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/f4/BengDai.h"
#include "game/ui/hats/Hats.h"
#include "game/ui/menzhen/Wearables.h"
#include "game/ui/shoushushi/Wearables.h"
#include "game/ui/yake/Wearables.h"

namespace hospital::ui {

void registerCharacters() {
    // These four take the name from the class itself, so a rename there carries over.
    link<base::SmallPerson>(base::SmallPerson::CLASS_NAME);
    link<base::RedEye>(base::RedEye::CLASS_NAME);
    link<base::EatMouth>(base::EatMouth::CLASS_NAME);
    link<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
    // From here on the names are literals that nothing checks against the class: a mismatched pair
    // still compiles and links the wrong class.
    link<hats::Hat1>("ui.hats.Hat1");
    link<hats::Hat2>("ui.hats.Hat2");
    link<hats::Hat3>("ui.hats.Hat3");
    link<hats::Hat4>("ui.hats.Hat4");
    link<hats::Hat5>("ui.hats.Hat5");
    link<hats::Hat6>("ui.hats.Hat6");
    link<hats::Hat7>("ui.hats.Hat7");
    link<hats::Hat8>("ui.hats.Hat8");
    link<hats::Hat9>("ui.hats.Hat9");
    link<hats::Hat10>("ui.hats.Hat10");
    // Hat1 and Hat2 also exist in `hats`, and the KouZhao pair recurs in `menzhen`; only the
    // namespace, in both the type and the string, tells them apart.
    link<shoushushi::Hat1>("ui.shoushushi.Hat1");
    link<shoushushi::Hat2>("ui.shoushushi.Hat2");
    link<shoushushi::KouZhao1>("ui.shoushushi.KouZhao1");
    link<shoushushi::KouZhao2>("ui.shoushushi.KouZhao2");
    link<menzhen::KouZhao1>("ui.menzhen.KouZhao1");
    link<menzhen::KouZhao2>("ui.menzhen.KouZhao2");
    link<yake::Glass1>("ui.yake.Glass1");
    link<yake::Glass2>("ui.yake.Glass2");
    link<yake::Glass3>("ui.yake.Glass3");
    link<yake::Glass4>("ui.yake.Glass4");
    link<yake::Glass5>("ui.yake.Glass5");
    link<yake::JiaYa1>("ui.yake.JiaYa1");
    link<yake::JiaYa2>("ui.yake.JiaYa2");
    link<yake::JiaYa3>("ui.yake.JiaYa3");
    link<yake::JiaYa4>("ui.yake.JiaYa4");
    link<yake::JiaYa5>("ui.yake.JiaYa5");
    link<yake::JiaYa6>("ui.yake.JiaYa6");
    link<yake::GlassHat>("ui.yake.GlassHat");
    link<f4::BengDai>("ui.f4.BengDai");
}

}  // namespace hospital::ui
