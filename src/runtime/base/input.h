#pragma once
// Raw input as the platform reports it, before it reaches any node.

namespace rt {

struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    double x = 0, y = 0;  // stage pixels
    int finger = -1;      // -1: the mouse; otherwise the touch point's number
};

enum class KeyInput { Back, Home };

}  // namespace rt
