#pragma once
// The one random source of the system, seeded by --seed.
#include <cstdint>

namespace rt::random {

void seed(std::uint64_t s);
// Uniform in [0, 1).
double next();
// Uniform integer in [lo, hi], both included.
int between(int lo, int hi);

}  // namespace rt::random
