/*
 * Supplies a wrapping 32-bit millisecond count from a replaceable function or the steady clock,
 * and a wall time from the system or from a fixed base plus that count. A fixed wall clock
 * therefore follows whichever source is installed, including a VirtualClock.
 */
#include "runtime/base/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace rt::clock {
namespace {

std::function<std::uint32_t()>& source() {
    static std::function<std::uint32_t()> s;
    return s;
}

std::uint32_t realNow() {
    // The first call sets the zero point, and later readings are measured from it.
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The epoch reading of platform time 0 while the wall clock is fixed.
std::optional<std::int64_t>& fixedWallBase() {
    static std::optional<std::int64_t> base;
    return base;
}

constexpr std::int64_t kMsPerDay = 24 * 3600 * 1000;
constexpr std::int64_t kFixedDay = 20454 * kMsPerDay;  // 2026-01-01 00:00 UTC

}  // namespace

std::int64_t wallNow() {
    if (const auto& base = fixedWallBase()) return *base + now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TimeOfDay localTime(std::int64_t epochMs) {
    if (fixedWallBase()) {
        // A fixed clock tells its time in UTC, the zone it was fixed in.
        const std::int64_t ms = ((epochMs % kMsPerDay) + kMsPerDay) % kMsPerDay;
        // The second modulo lifts negative remainders: -1 ms becomes 86399999, which reads
        // 23:59:59.
        const int seconds = static_cast<int>(ms / 1000);
        return {seconds / 3600, seconds / 60 % 60, seconds % 60};
    }
    // Rounds down before the epoch, where plain division would go toward zero: -1 ms gives second
    // -1.
    const std::time_t t = static_cast<std::time_t>(epochMs >= 0 ? epochMs / 1000 : (epochMs - 999) / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second may read 60, so it is held to 59.
    return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)};
}

void fixWallClock(int hour, int minute) { fixedWallBase() = kFixedDay + (std::int64_t{hour} * 60 + minute) * 60000; }

void realWallClock() { fixedWallBase().reset(); }

std::uint32_t now() {
    auto& s = source();
    return s ? s() : realNow();
}

void setSource(std::function<std::uint32_t()> s) { source() = std::move(s); }

VirtualClock::VirtualClock(std::uint32_t start) : now_(start) {
    setSource([this] { return now_; });
}

// Brings back the real clock, not a source installed earlier.
VirtualClock::~VirtualClock() { setSource({}); }

}  // namespace rt::clock
