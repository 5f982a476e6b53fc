#pragma once
// The WeChat button: a click opens the follow-us panel.
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class ButtonWechat : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.ButtonWechat";

    void onConstructed() override;

private:
    void onClick(rt::Event&);
};

}  // namespace hospital::ui
