#pragma once
// The advert policy. The ad network's extension is not supported on this
// machine: no splash advert and no interstitial ever shows, and every
// callback runs at once.
#include <functional>

#include "runtime/base/value.h"

namespace hospital::controller {

class GDTController {
public:
    using Callback = std::function<void()>;

    static GDTController& getInstance();

    // Calls back once, when the splash advert is over (here: at once).
    void init(const rt::Value& configuration, const Callback& callback);
    // Asks for an interstitial; the callback, if any, runs when it has ended (here: at once).
    void showInterstitial(const Callback& callback = {});
    // Starts the idle watch that would ask for an interstitial after 8000 ms
    // without input; with no advert to show there is nothing to watch.
    void startTick() {}
};

}  // namespace hospital::controller
