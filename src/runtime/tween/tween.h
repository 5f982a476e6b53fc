#pragma once
// Property tweens and delayed calls, scheduled on the one tween engine:
//   rt::Tween::to(node, 0.2, {{"scaleX", 1.2}, {"scaleY", 1.2}});
//   rt::Tween::to(floor, 0.5, {{"y", 1080}}, {.delay = 0.2, .ease = rt::ease::linear});
// Durations and delays are in seconds. A `to` reads its start values when it
// is made, or when its delay is over, and then takes the properties it drives
// over from every older tween of the same target.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/tween/animation.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_target.h"

namespace rt {

using TweenValues = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    double delay = 0;          // seconds before it starts
    Ease ease = nullptr;       // none: ease::quadOut
    int repeat = 0;            // further cycles; -1 without end
    bool yoyo = false;         // every second cycle runs backwards
    std::function<void()> onStart, onUpdate, onComplete;
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween final : public Animation {
public:
    static TweenPtr to(const TweenTarget& target, double seconds, TweenValues to, TweenOptions options = {});
    // Jumps to `from` at once and tweens back to the present values.
    static TweenPtr from(const TweenTarget& target, double seconds, TweenValues from, TweenOptions options = {});
    // Jumps to `from` at once and tweens to `to`.
    static TweenPtr fromTo(const TweenTarget& target, double seconds, TweenValues from, TweenValues to,
                           TweenOptions options = {});
    // Sets the values now, taking the properties over from running tweens.
    static void set(const TweenTarget& target, const TweenValues& values);
    // Calls fn after the delay; one with an owner is dropped once the owner is gone.
    static TweenPtr delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner = {});
    // Kills without completing every tween and delayed call of the target, or only
    // the tweening of the named properties.
    static void killTweensOf(const TweenTarget& target, std::vector<std::string> names = {});
    static void killDelayedCallsTo(const TweenTarget& owner);

    double totalMs() const override;
    void release(const TweenSelection& selection) override;

private:
    friend class Timeline;
    enum class Kind { To, From, FromTo, Call };
    struct Channel {
        std::string name;
        TweenProperty access;
        double start = 0, end = 0;
        bool startKnown = false;  // else read when the tween starts
    };

    Tween(Kind kind, const TweenTarget& target, double seconds, const TweenValues& from, const TweenValues& to,
          TweenOptions options);
    static TweenPtr make(Kind kind, const TweenTarget& target, double seconds, const TweenValues& from,
                         const TweenValues& to, TweenOptions options);
    static TweenPtr schedule(TweenPtr tween);

    bool targetAlive() const override { return target_.alive(); }
    void begin() override;
    void render(double t) override;
    void end() override;
    double endMs() const override;

    // Reads the start values still unknown and takes the properties over.
    void init();
    void apply(double progress);
    double progressAt(double t) const;

    Kind kind_;
    TweenTarget target_;
    double durationMs_;
    TweenOptions options_;
    std::vector<Channel> channels_;
    bool initialised_ = false;
};

}  // namespace rt
