#pragma once
// The follow-us panel: hidden until show(); a press on the panel outside its
// QR code (`wechat`) closes it again.
#include <memory>

#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class WechatInfo : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.WechatInfo";
    static constexpr const char* SOUND = "FX_ADD_WECHAT";

    // The one panel, made hidden.
    static const std::shared_ptr<WechatInfo>& getInstance();

    void onConstructed() override;
    // Plays its sound and shows the panel over the design area, centred on the screen.
    void show();

private:
    void onPress(rt::Event& event);
};

}  // namespace hospital::ui
