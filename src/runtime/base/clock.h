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
