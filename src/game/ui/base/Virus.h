#pragma once
// The germs: a character that catches one shows the germ's picture
// `virusType` on itself while it is ill.
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::base {

class Virus : public InteractiveObj {
public:
    int virusType = 0;

protected:
    explicit Virus(int kind) : virusType(kind) { type = vo::Constant::TYPE_VIRUS; }
};

// A germ of picture N.
template <int N>
class VirusKind : public Virus {
public:
    VirusKind() : Virus(N) {}
};

class Virus1 : public VirusKind<1> {};
class Virus2 : public VirusKind<2> {};
class Virus3 : public VirusKind<3> {};
class Virus4 : public VirusKind<4> {};
class Virus5 : public VirusKind<5> {};

}  // namespace hospital::ui::base
