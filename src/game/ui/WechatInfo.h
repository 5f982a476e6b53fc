#pragma once
// The follow-us panel: the QR code (`wechat`) on a card over a veil. A press
// on the panel outside the code closes it; a press held on the code for more
// than 1500 ms saves the follow-us picture ("wechat.png" of the application's
// pictures) to the photo album.
#include <cstdint>
#include <memory>

#include "runtime/display/movie_clip.h"

namespace rt {
class BitmapData;
}

namespace hospital::ui {

class WechatInfo : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.WechatInfo";
    static constexpr const char* SOUND = "FX_ADD_WECHAT";
    static constexpr const char* PICTURE = "wechat";
    static constexpr const char* OPEN_TOAST = "长按二维码保存到手机相册";
    static constexpr const char* SAVED_TOAST = "已保存到相册";
    static constexpr std::uint32_t HOLD_MS = 1500;

    // The one panel, made hidden.
    static const std::shared_ptr<WechatInfo>& getInstance();

    ~WechatInfo() override;
    void onConstructed() override;
    // Plays its sound and shows the panel over the design area, centred on the screen.
    void show();
    bool pictureLoaded() const { return picture_ != nullptr; }
    bool holding() const { return holding_; }

private:
    void onPress(rt::Event& event);
    void onCodePress(rt::Event& event);
    void onRelease(rt::Event&);
    void onFrame(rt::Event&);
    void stopHolding();

    std::shared_ptr<rt::BitmapData> picture_;
    std::uint32_t pressedAt_ = 0;
    bool holding_ = false;
    std::weak_ptr<rt::DisplayObject> stageListened_;
};

}  // namespace hospital::ui
