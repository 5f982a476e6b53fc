#include "runtime/tween/engine.h"

#include <algorithm>

#include "runtime/base/clock.h"

namespace rt {

TweenEngine& TweenEngine::instance() {
    static TweenEngine engine;
    return engine;
}

TweenEngine::TweenEngine() : last_(clock::now()) {}

void TweenEngine::advance() {
    std::uint32_t now = clock::now();
    double dt = static_cast<std::uint32_t>(now - last_);
    last_ = now;
    // Callbacks may schedule or kill animations: run over a copy.
    auto running = animations_;
    for (const auto& a : running) a->advance(dt);
    std::erase_if(animations_, [](const AnimationPtr& a) { return !a->active(); });
}

void TweenEngine::add(AnimationPtr animation) {
    // Made between two frames: the next advance must not count the time before it was made.
    animation->time_ -= static_cast<std::uint32_t>(clock::now() - last_);
    animations_.push_back(std::move(animation));
}

void TweenEngine::release(const TweenSelection& selection) {
    for (const auto& a : animations_) a->release(selection);
}

void TweenEngine::reset() {
    for (const auto& a : animations_) a->kill();
    animations_.clear();
    last_ = clock::now();
}

}  // namespace rt
