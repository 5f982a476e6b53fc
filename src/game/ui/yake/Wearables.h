#pragma once
// The eye and dental clinic's glasses, braces and head mirror. The glasses
// take their number from their class name.
#include "game/ui/clothesstore/Glass.h"
#include "game/ui/hats/Hats.h"
#include "game/ui/yake/JiaYa.h"

namespace hospital::ui::yake {

class Glass1 : public clothesstore::Glass {};
class Glass2 : public clothesstore::Glass {};
class Glass3 : public clothesstore::Glass {};
class Glass4 : public clothesstore::Glass {};
class Glass5 : public clothesstore::Glass {};

template <int Kind>
class NumberedJiaYa : public JiaYa {
public:
    NumberedJiaYa() : JiaYa(Kind) {}
};

class JiaYa1 : public NumberedJiaYa<1> {};
class JiaYa2 : public NumberedJiaYa<2> {};
class JiaYa3 : public NumberedJiaYa<3> {};
class JiaYa4 : public NumberedJiaYa<4> {};
class JiaYa5 : public NumberedJiaYa<5> {};
class JiaYa6 : public NumberedJiaYa<6> {};

// The head mirror, worn as hat 21.
class GlassHat : public hats::NumberedHat<21> {};

}  // namespace hospital::ui::yake
