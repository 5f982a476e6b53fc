#include "runtime/base/random.h"

#include <random>

namespace rt::random {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(20261227);
    return e;
}
}  // namespace

void seed(std::uint64_t s) { engine().seed(s); }

double next() {
    // 53 random bits give every double in [0, 1) the same chance; never 1.
    return static_cast<double>(engine()() >> 11) * (1.0 / 9007199254740992.0);
}

int between(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(next() * (static_cast<double>(hi) - lo + 1));
}

}  // namespace rt::random
