/*
 * Plays a burst once in a tint chosen by colour id, then stops and tells its owner through an
 * event.
 */
#include "game/ui/base/BalloonBomb.h"

#include <array>

namespace hospital::ui::base {
namespace {

// The balloons' colours: coral, sun, sky, mint, pink, lilac, orange, blue.
constexpr std::array<std::uint32_t, 8> COLOURS = {0xFF6B6B, 0xFFD447, 0x6EC6F5, 0x7ED9A6,
                                                  0xFF9FC2, 0xB49CF2, 0xFF9F43, 0x4A90E2};

}  // namespace

void BalloonBomb::onConstructed() {
    addFrameScript(totalFrames(), [this] {
        stop();
        rt::Event done(BOMB_COMPLETE);
        dispatchEvent(done);
    });
    setColorId(colorId_);
}

void BalloonBomb::setColorId(int id) {
    colorId_ = id;
    // Id 1 is the first colour. The second remainder keeps ids below 1 in range: 9 gives index 0,
    // and 0 gives -1 + 8 = 7.
    int at = ((id - 1) % static_cast<int>(COLOURS.size()) + static_cast<int>(COLOURS.size())) % COLOURS.size();
    setColorTransform(rt::ColorTransform::tint(COLOURS[at], 0.85));
}

}  // namespace hospital::ui::base
