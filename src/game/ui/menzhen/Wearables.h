#pragma once
// The outpatient clinic's masks.
#include "game/ui/base/KouZhao.h"

namespace hospital::ui::menzhen {

class KouZhao1 : public base::KouZhao {
public:
    KouZhao1() : KouZhao(2) {}
};

class KouZhao2 : public base::KouZhao {
public:
    KouZhao2() : KouZhao(1) {}
};

}  // namespace hospital::ui::menzhen
