#pragma once
// The map screen of the maker's other apps, hidden until its own issue brings
// the map. Choosing this hospital on it will hide it and raise "GoGame".
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class Nubiland : public rt::MovieClip {
public:
    static constexpr const char* GO_GAME = "GoGame";

    // The one map screen, made hidden.
    static const std::shared_ptr<Nubiland>& getInstance();
};

}  // namespace hospital::ui
