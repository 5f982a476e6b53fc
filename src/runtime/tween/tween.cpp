/*
 * Moves named numbers of a target from start to end values over time, and also serves as the
 * delayed call, which is a tween without channels or length. The constructor makes one channel for
 * each property the target knows. init() fills in missing start values and takes the properties
 * from older tweens, and render() then turns local time into progress and writes the eased values.
 * make() only builds a tween; schedule() hands it to the engine, while timelines and set() drive
 * theirs by seeking.
 */
#include "runtime/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/base/trace.h"
#include "runtime/tween/engine.h"

namespace rt {
namespace {

const double* find(const TweenValues& values, const std::string& name) {
    for (const auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace

Tween::Tween(Kind kind, const TweenTarget& target, double seconds, const TweenValues& from, const TweenValues& to,
             TweenOptions options)
    : Animation(options.delay * 1000),
      kind_(kind),
      target_(target),
      durationMs_(std::max(0.0, seconds * 1000)),
      options_(std::move(options)) {
    auto hold = target_.hold();
    // A From tween drives the properties it names and ends at their present values.
    const TweenValues& named = kind == Kind::From ? from : to;
    // A FromTo tween goes by the names in `to`; a name found only in `from` makes no channel.
    for (const auto& [name, value] : named) {
        auto access = target_.property(name);
        if (!access) {
            trace("[tween] unknown property " + name);
            continue;
        }
        Channel c{name, std::move(*access)};
        if (kind == Kind::From) {
            c.start = value;
            // Read here, before make() jumps to the start values. If the object is gone, both ends
            // are the same value.
            c.end = hold ? c.access.get() : value;
            c.startKnown = true;
        } else if (const double* start = find(from, name)) {
            c.start = *start;
            c.end = value;
            c.startKnown = true;
        } else {
            c.end = value;
        }
        channels_.push_back(std::move(c));
    }
}

TweenPtr Tween::make(Kind kind, const TweenTarget& target, double seconds, const TweenValues& from,
                     const TweenValues& to, TweenOptions options) {
    TweenPtr tween(new Tween(kind, target, seconds, from, to, std::move(options)));
    // The start values show at once, even before a delay. init() comes first so that older tweens
    // have already lost these properties.
    if ((kind == Kind::From || kind == Kind::FromTo) && target.alive()) {
        tween->init();
        tween->apply(0);
    }
    return tween;
}

TweenPtr Tween::schedule(TweenPtr tween) {
    tweens().add(tween);
    return tween;
}

TweenPtr Tween::to(const TweenTarget& target, double seconds, TweenValues to, TweenOptions options) {
    // Read before the options are moved from in the next statement.
    bool now = options.delay <= 0;
    auto tween = make(Kind::To, target, seconds, {}, to, std::move(options));
    // Without a delay it starts from the values of its making, before older tweens move on.
    if (now && target.alive()) tween->init();
    return schedule(tween);
}

TweenPtr Tween::from(const TweenTarget& target, double seconds, TweenValues from, TweenOptions options) {
    return schedule(make(Kind::From, target, seconds, from, {}, std::move(options)));
}

TweenPtr Tween::fromTo(const TweenTarget& target, double seconds, TweenValues from, TweenValues to,
                       TweenOptions options) {
    return schedule(make(Kind::FromTo, target, seconds, from, to, std::move(options)));
}

void Tween::set(const TweenTarget& target, const TweenValues& values) {
    // This tween never enters the engine; having no length, it shows progress 1, that is the end
    // values.
    make(Kind::To, target, 0, {}, values, {})->seek(0);
}

TweenPtr Tween::delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner) {
    return schedule(make(Kind::Call, owner, 0, {}, {}, {.delay = seconds, .onComplete = std::move(fn)}));
}

void Tween::killTweensOf(const TweenTarget& target, std::vector<std::string> names) {
    tweens().release({.key = target.key(), .names = std::move(names)});
}

void Tween::killDelayedCallsTo(const TweenTarget& owner) {
    tweens().release({.key = owner.key(), .tweens = false});
}

double Tween::totalMs() const {
    if (options_.repeat < 0) return std::numeric_limits<double>::infinity();
    // `repeat` counts the further cycles: 0.5 s with repeat 2 lasts 500 * 3 = 1500 ms.
    return durationMs_ * (options_.repeat + 1);
}

// An endless tween completes at the end of a forward cycle.
double Tween::endMs() const { return options_.repeat < 0 ? durationMs_ : totalMs(); }

void Tween::release(const TweenSelection& s) {
    // A target without a key is never matched, and a tween whose sequence is olderThan or higher
    // is spared.
    if (!active() || !s.key || s.key != target_.key() || sequence() >= s.olderThan) return;
    if (kind_ == Kind::Call ? !s.calls : !s.tweens) return;
    if (s.names.empty()) {
        kill();
        return;
    }
    auto dropped = std::erase_if(channels_, [&](const Channel& c) {
        return std::find(s.names.begin(), s.names.end(), c.name) != s.names.end();
    });
    // A tween that keeps some channels plays on with those. A delayed call has no channels, so a
    // selection by names never kills it.
    if (dropped > 0 && channels_.empty()) kill();
}

void Tween::init() {
    // to() may have done this already when begin() calls it; a second run would replace the start
    // values read at the making.
    if (initialised_) return;
    initialised_ = true;
    auto hold = target_.hold();
    std::vector<std::string> names;
    for (auto& c : channels_) {
        if (hold && !c.startKnown) c.start = c.access.get();
        names.push_back(c.name);
    }
    // release() takes an empty list of names to mean the whole tween, so without this test a tween
    // with no channels would kill its older siblings. The tween's own sequence as the limit spares
    // itself and newer ones.
    if (!names.empty())
        tweens().release({.key = target_.key(), .names = std::move(names), .calls = false, .olderThan = sequence()});
}

void Tween::begin() {
    init();
    if (options_.onStart) options_.onStart();
}

void Tween::render(double t) {
    apply(progressAt(t));
    if (options_.onUpdate) options_.onUpdate();
}

void Tween::end() {
    if (options_.onComplete) options_.onComplete();
}

// Progress within the cycle at local time t, turned round on the backward cycles of a yoyo.
double Tween::progressAt(double t) const {
    // Avoids dividing by zero; a tween without length shows its end values, even with yoyo.
    if (durationMs_ <= 0) return 1;
    double cycle, p;
    if (t >= totalMs()) {
        // The last cycle has index `repeat`, so a yoyo with repeat 1 ends on a backward cycle,
        // back at its start values.
        cycle = options_.repeat;
        p = 1;
    } else {
        // With a 200 ms cycle, t = 500 gives 2.5: cycle 2, progress 0.5. At t = 400 the remainder
        // is 0, and the step below makes it cycle 1, progress 1.
        double cycles = t / durationMs_;
        cycle = std::floor(cycles);
        p = cycles - cycle;
        if (p == 0 && cycle > 0) {  // the exact end of a cycle shows that cycle's end
            cycle -= 1;
            p = 1;
        }
    }
    if (options_.yoyo && std::fmod(cycle, 2) == 1) p = 1 - p;
    return p;
}

void Tween::apply(double progress) {
    auto hold = target_.hold();
    // The accessors may use raw pointers to the object, so nothing is written once it is gone.
    if (!hold) return;
    const double eased = options_.ease ? options_.ease(progress) : ease::quadOut(progress);
    // Taking the end value itself avoids the rounding of start + (end - start). Eased values
    // outside 0..1 carry the property beyond its two ends.
    for (const auto& c : channels_) c.access.set(eased == 1 ? c.end : c.start + (c.end - c.start) * eased);
}

}  // namespace rt
