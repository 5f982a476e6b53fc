#pragma once
// One-shot and repeating timers on the platform millisecond clock, fired
// between frames on the main thread by rt::timers().advance(). A Timer
// cancels itself when it goes.
#include <cstdint>
#include <functional>
#include <map>

namespace rt {

class TimerQueue {
public:
    using Id = std::uint64_t;
    static TimerQueue& instance();

    // Fires every timer that is due, in the order of their due times (once per displayed frame).
    void advance();
    // A repeating timer fires every intervalMs; a late one skips the beats it missed.
    Id start(std::uint32_t delayMs, bool repeating, std::function<void()> fn);
    void cancel(Id id);
    bool pending(Id id) const { return entries_.contains(id); }
    // Cancels every timer (tests).
    void reset() { entries_.clear(); }

private:
    TimerQueue() = default;
    struct Entry {
        std::uint32_t due;
        std::uint32_t interval;  // 0: one-shot
        std::function<void()> fn;
    };
    std::map<Id, Entry> entries_;
    Id next_ = 1;
};

inline TimerQueue& timers() { return TimerQueue::instance(); }

class Timer {
public:
    Timer() = default;
    ~Timer() { cancel(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Replaces whatever this timer had pending.
    void once(std::uint32_t delayMs, std::function<void()> fn);
    void every(std::uint32_t intervalMs, std::function<void()> fn);
    void cancel();
    bool pending() const { return id_ && timers().pending(id_); }

private:
    TimerQueue::Id id_ = 0;
};

}  // namespace rt
