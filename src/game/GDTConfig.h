#pragma once
// The advert configuration request, one per launch. No maker's site is
// configured on this machine, so a request answers none at once.
#include "runtime/base/value.h"
#include "runtime/display/callback.h"

namespace hospital {

class GDTConfig {
public:
    // Called exactly once per init: with the parsed configuration, or null.
    // The receiver is the callback's owner (rt::bind).
    using ConfigCallback = rt::Callback<void(const rt::Value&)>;

    static GDTConfig& getInstance();

    void init(const ConfigCallback& callback, bool test = false);
};

}  // namespace hospital
