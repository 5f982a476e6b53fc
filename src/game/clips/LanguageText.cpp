/*
 * Picks the frame when frame 1 plays, so it uses the language set at that moment.
 */
#include "game/clips/LanguageText.h"

#include "game/vo/GameData.h"

namespace hospital::clips {

void LanguageText::onConstructed() {
    addFrameScript(1, [this] {
        const int lang = vo::GameData::lang;
        gotoAndStop(lang >= 1 && lang <= totalFrames() ? lang : 1);
    });
}

}  // namespace hospital::clips
