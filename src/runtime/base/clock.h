#pragma once
// The one platform millisecond clock. Every clock of the system reads it, so a
// virtual source (the --fast mode, tests) makes whole runs deterministic.
#include <cstdint>
#include <functional>

namespace rt::clock {

// Milliseconds since the program started (wraps like any unsigned 32-bit counter).
std::uint32_t now();

// Replaces the source; an empty function restores the real clock.
void setSource(std::function<std::uint32_t()> source);

// The wall clock: the local time of day, for what shows or tells the time.
// Milliseconds since the epoch, now.
std::int64_t wallNow();
struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};
// The local time of day of a wall-clock reading.
TimeOfDay localTime(std::int64_t epochMs);
// Fixes the wall clock to the platform clock: it reads hour:minute:00 when
// now() reads 0 and moves with now() from there (deterministic under a virtual
// clock, whatever the machine's time and zone).
void fixWallClock(int hour, int minute);
// Back to the machine's own time and zone.
void realWallClock();

// A virtual clock that moves only when told; installs itself as the source while alive.
class VirtualClock {
public:
    explicit VirtualClock(std::uint32_t start = 0);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void advance(std::uint32_t ms) { now_ += ms; }
    void set(std::uint32_t ms) { now_ = ms; }
    std::uint32_t now() const { return now_; }

private:
    std::uint32_t now_;
};

}  // namespace rt::clock
