#pragma once
// The operating room's surgical caps and masks.
#include "game/ui/base/KouZhao.h"
#include "game/ui/hats/Hats.h"

namespace hospital::ui::shoushushi {

class Hat1 : public hats::NumberedHat<5> {};
class Hat2 : public hats::NumberedHat<4> {};

class KouZhao1 : public base::KouZhao {
public:
    KouZhao1() : KouZhao(4) {}
};

class KouZhao2 : public base::KouZhao {
public:
    KouZhao2() : KouZhao(3) {}
};

}  // namespace hospital::ui::shoushushi
