#include "runtime/base/clock.h"

#include <chrono>

namespace rt::clock {
namespace {

std::function<std::uint32_t()>& source() {
    static std::function<std::uint32_t()> s;
    return s;
}

std::uint32_t realNow() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

std::uint32_t now() {
    auto& s = source();
    return s ? s() : realNow();
}

void setSource(std::function<std::uint32_t()> s) { source() = std::move(s); }

VirtualClock::VirtualClock(std::uint32_t start) : now_(start) {
    setSource([this] { return now_; });
}

VirtualClock::~VirtualClock() { setSource({}); }

}  // namespace rt::clock
