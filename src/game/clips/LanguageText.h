#pragma once
// A text with one frame per language (1 English, 2 simplified Chinese,
// 3 traditional Chinese): from its first frame on it stands on the frame of
// GameData::lang, or on frame 1 when it has no frame for that language.
#include "runtime/display/movie_clip.h"

namespace hospital::clips {

class LanguageText : public rt::MovieClip {
public:
    void onConstructed() override;
};

}  // namespace hospital::clips
