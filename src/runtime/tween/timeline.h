#pragma once
// A sequence of tweens and calls placed on one local clock:
//   auto tl = rt::Timeline::create();
//   tl->to(cab, 0.3, {{"x", 0}}).addLabel("open").call(ring, "open+=0.1");
// A position is seconds from the timeline's start, or text: a label, a label
// with an offset ("open+=0.5", "open-=0.2"), or an offset from the present end
// ("+=1", "-=0.25"); none means the present end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/tween/tween.h"

namespace rt {

struct TimelineOptions {
    double delay = 0;  // seconds
    bool paused = false;
    std::function<void()> onComplete;
};

using TimelinePosition = std::variant<std::monostate, double, std::string>;

class Timeline;
using TimelinePtr = std::shared_ptr<Timeline>;

class Timeline final : public Animation {
public:
    // A timeline scheduled on the tween engine.
    static TimelinePtr create(TimelineOptions options = {});

    Timeline& to(const TweenTarget& target, double seconds, TweenValues to, TweenOptions options = {},
                 const TimelinePosition& at = {});
    Timeline& from(const TweenTarget& target, double seconds, TweenValues from, TweenOptions options = {},
                   const TimelinePosition& at = {});
    Timeline& fromTo(const TweenTarget& target, double seconds, TweenValues from, TweenValues to,
                     TweenOptions options = {}, const TimelinePosition& at = {});
    Timeline& set(const TweenTarget& target, TweenValues values, const TimelinePosition& at = {});
    Timeline& call(std::function<void()> fn, const TimelinePosition& at = {});
    Timeline& addLabel(const std::string& name, const TimelinePosition& at = {});

    void play() { resume(); }
    double totalMs() const override;
    void release(const TweenSelection& selection) override;

private:
    explicit Timeline(TimelineOptions options);
    Timeline& place(TweenPtr tween, const TimelinePosition& at);
    double resolve(const TimelinePosition& at) const;
    void render(double t) override;
    void end() override;

    struct Child {
        TweenPtr tween;
        double startMs;
    };
    std::vector<Child> children_;
    std::map<std::string, double, std::less<>> labels_;
    std::function<void()> onComplete_;
};

}  // namespace rt
