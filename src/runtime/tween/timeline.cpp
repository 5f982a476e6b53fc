/*
 * Keeps a list of tweens with their start times in milliseconds and plays them by seeking each one
 * from the timeline's own local time. Only the timeline is added to the engine; its children come
 * from Tween::make, which does not schedule them. The builder methods go through place(), which
 * turns a position into a start time by way of resolve(). Positions are worked out when a child or
 * label is added, so the order of the builder calls matters.
 */
#include "runtime/tween/timeline.h"

#include <algorithm>

#include "runtime/base/parse.h"
#include "runtime/base/trace.h"
#include "runtime/tween/engine.h"

namespace rt {

Timeline::Timeline(TimelineOptions options) : Animation(options.delay * 1000), onComplete_(std::move(options.onComplete)) {
    if (options.paused) pause();
}

TimelinePtr Timeline::create(TimelineOptions options) {
    TimelinePtr timeline(new Timeline(std::move(options)));
    tweens().add(timeline);
    return timeline;
}

Timeline& Timeline::to(const TweenTarget& target, double seconds, TweenValues to, TweenOptions options,
                       const TimelinePosition& at) {
    return place(Tween::make(Tween::Kind::To, target, seconds, {}, to, std::move(options)), at);
}

Timeline& Timeline::from(const TweenTarget& target, double seconds, TweenValues from, TweenOptions options,
                         const TimelinePosition& at) {
    // Tween::make shows the `from` values at once if the target is alive, even when the child is
    // placed later on the timeline.
    return place(Tween::make(Tween::Kind::From, target, seconds, from, {}, std::move(options)), at);
}

Timeline& Timeline::fromTo(const TweenTarget& target, double seconds, TweenValues from, TweenValues to,
                           TweenOptions options, const TimelinePosition& at) {
    return place(Tween::make(Tween::Kind::FromTo, target, seconds, from, to, std::move(options)), at);
}

Timeline& Timeline::set(const TweenTarget& target, TweenValues values, const TimelinePosition& at) {
    return place(Tween::make(Tween::Kind::To, target, 0, {}, values, {}), at);
}

Timeline& Timeline::call(std::function<void()> fn, const TimelinePosition& at) {
    return place(Tween::make(Tween::Kind::Call, {}, 0, {}, {}, {.onComplete = std::move(fn)}), at);
}

Timeline& Timeline::addLabel(const std::string& name, const TimelinePosition& at) {
    // The label keeps the time worked out now and does not move when children are added later; a
    // name used again takes the new time.
    labels_[name] = resolve(at);
    return *this;
}

Timeline& Timeline::place(TweenPtr tween, const TimelinePosition& at) {
    // Resolved before the child is stored, so "the present end" does not count the child itself.
    // The tween's own delay comes on top of the position.
    double start = resolve(at) + tween->delayMs();
    children_.push_back({std::move(tween), start});
    return *this;
}

double Timeline::resolve(const TimelinePosition& at) const {
    if (const double* seconds = std::get_if<double>(&at)) return *seconds * 1000;
    const std::string* text = std::get_if<std::string>(&at);
    if (!text) return totalMs();
    std::string_view label = *text, offset;
    // "open+=0.5" splits into the label "open" and the offset "+=0.5". A sign without "=" after it
    // leaves the text whole, as a label.
    if (auto op = label.find_first_of("+-"); op != std::string_view::npos && op + 1 < label.size() && label[op + 1] == '=') {
        offset = label.substr(op);
        label = label.substr(0, op);
    }
    // The present end stands in when there is no label, and also when the label is unknown.
    double base = totalMs();
    if (!label.empty()) {
        auto found = labels_.find(label);
        if (found != labels_.end())
            base = found->second;
        else
            trace("[tween] unknown label " + std::string(label));
    }
    if (offset.empty()) return base;
    double seconds = 0;
    if (!parseNumber(offset.substr(2), seconds)) trace("[tween] bad position " + *text);
    // With "open" at 300 ms, "open-=0.2" gives 300 - 200 = 100 ms.
    return base + (offset[0] == '-' ? -seconds : seconds) * 1000;
}

double Timeline::totalMs() const {
    double total = 0;
    // An endless child has an infinite total, which makes the timeline's total infinite too.
    // Killed children stay in the list and still count.
    for (const auto& c : children_) total = std::max(total, c.startMs + c.tween->totalMs());
    return total;
}

void Timeline::release(const TweenSelection& selection) {
    for (const auto& c : children_) c.tween->release(selection);
}

void Timeline::render(double t) {
    // A call may add children: go by index.
    for (std::size_t i = 0; i < children_.size() && active(); ++i) {
        // A copy of the pointer, because a callback that adds children may move the vector's
        // storage while this tween is running.
        auto tween = children_[i].tween;
        tween->seek(t - children_[i].startMs);
    }
}

void Timeline::end() {
    if (onComplete_) onComplete_();
}

}  // namespace rt
