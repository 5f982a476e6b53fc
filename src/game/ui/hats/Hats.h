#pragma once
// The hat shop's hats: each character's own hat, frames 6-11 and 13-16 of
// the hat picture (frame N + 5 is character N's own).
#include "game/ui/clothesstore/Hat.h"

namespace hospital::ui::hats {

template <int Id>
class NumberedHat : public clothesstore::Hat {
public:
    NumberedHat() { _hatId = Id; }
};

class Hat1 : public NumberedHat<6> {};
class Hat2 : public NumberedHat<7> {};
class Hat3 : public NumberedHat<8> {};
class Hat4 : public NumberedHat<9> {};
class Hat5 : public NumberedHat<10> {};
class Hat6 : public NumberedHat<11> {};
class Hat7 : public NumberedHat<13> {};
class Hat8 : public NumberedHat<14> {};
class Hat9 : public NumberedHat<15> {};
class Hat10 : public NumberedHat<16> {};

}  // namespace hospital::ui::hats
