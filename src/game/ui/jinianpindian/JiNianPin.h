#pragma once
// The souvenirs a gift box may hold: two little books and a snow globe.
#include "game/ui/base/CatalogueItems.h"

namespace hospital::ui::jinianpindian {

class JiNianPin : public base::InteractiveObj {};

class JiNianPin1 : public JiNianPin, public base::IBook {
public:
    int getBookId() override { return 1; }
};

class JiNianPin2 : public JiNianPin, public base::IBook {
public:
    int getBookId() override { return 5; }
};

class JiNianPin3 : public JiNianPin {};

}  // namespace hospital::ui::jinianpindian
