#include "game/ui/Carriers.h"

#include "game/Linkage.h"
#include "game/ui/canting/CoffeeCup.h"
#include "game/ui/f1/Cup.h"
#include "game/ui/f3/TeaCup.h"

namespace hospital::ui {

void registerCarriers() {
    link<f1::Cup>(f1::Cup::CLASS_NAME);
    link<f3::TeaCup>(f3::TeaCup::CLASS_NAME);
    link<f3::TeaPack>(f3::TeaPack::CLASS_NAME);
    link<canting::CoffeeCup>(canting::CoffeeCup::CLASS_NAME);
}

}  // namespace hospital::ui
