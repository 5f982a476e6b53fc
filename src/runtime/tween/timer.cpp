/*
 * Keeps pending callbacks in a map by id and fires the due ones on each advance. The due ids are
 * gathered and sorted before the first callback runs, so a timer started by a callback waits for a
 * later advance. Timer wraps one id of this queue.
 */
#include "runtime/tween/timer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/base/clock.h"

namespace rt {
namespace {

// Whether a lies before b on the wrapping 32-bit clock.
bool before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

}  // namespace

TimerQueue& TimerQueue::instance() {
    static TimerQueue queue;
    return queue;
}

TimerQueue::Id TimerQueue::start(std::uint32_t delayMs, bool repeating, std::function<void()> fn) {
    Id id = next_++;
    // An interval of 0 marks a one-shot, so a repeating timer gets at least 1 ms; that also lets
    // the catch-up loop in advance() end.
    entries_[id] = {clock::now() + delayMs, repeating ? std::max<std::uint32_t>(delayMs, 1) : 0, std::move(fn)};
    return id;
}

void TimerQueue::cancel(Id id) { entries_.erase(id); }

void TimerQueue::advance() {
    std::uint32_t now = clock::now();
    // (how far before now it fell due, id), earliest due first.
    std::vector<std::pair<std::int32_t, Id>> due;
    for (const auto& [id, e] : entries_)
        if (!before(now, e.due)) due.emplace_back(static_cast<std::int32_t>(e.due - now), id);
    // Sorting by distance from now stays right when the clock wraps; equal due times fire in the
    // order of their ids.
    std::sort(due.begin(), due.end());
    for (const auto& [_, id] : due) {
        auto it = entries_.find(id);  // an earlier callback may have cancelled it
        if (it == entries_.end()) continue;
        // Copied, since the entry may be erased here or by the callback itself.
        auto fn = it->second.fn;
        if (it->second.interval == 0) {
            entries_.erase(it);
        } else {
            auto& e = it->second;
            // Due at 100 with interval 50 and now 260, the next due time is 300, and the callback
            // runs once.
            do e.due += e.interval;
            while (!before(now, e.due));
        }
        fn();
    }
}

void Timer::once(std::uint32_t delayMs, std::function<void()> fn) {
    cancel();
    id_ = timers().start(delayMs, false, std::move(fn));
}

void Timer::every(std::uint32_t intervalMs, std::function<void()> fn) {
    cancel();
    id_ = timers().start(intervalMs, true, std::move(fn));
}

void Timer::cancel() {
    if (id_) timers().cancel(id_);
    id_ = 0;
}

}  // namespace rt
