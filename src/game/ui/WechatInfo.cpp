#include "game/ui/WechatInfo.h"

#include "game/Linkage.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "runtime/display/pointer.h"

namespace hospital::ui {

using controller::ScreenSolution;
using controller::sound::SoundCtrller;

const std::shared_ptr<WechatInfo>& WechatInfo::getInstance() {
    static const std::shared_ptr<WechatInfo> instance = makeLinked<WechatInfo>(CLASS_NAME);
    return instance;
}

void WechatInfo::onConstructed() {
    setVisible(false);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &WechatInfo::onPress));
}

void WechatInfo::show() {
    SoundCtrller::getInstance().showFx(SOUND);
    const ScreenSolution& screen = ScreenSolution::getInstance();
    setScale(screen.scale());
    setPosition(screen.xOffset(), screen.yOffset());
    setVisible(true);
}

void WechatInfo::onPress(rt::Event& event) {
    const rt::NodePtr code = getChildByName("wechat");
    for (const rt::DisplayObject* node = event.targetAs<rt::DisplayObject>(); node; node = node->parent())
        if (node == code.get()) return;  // the QR code keeps the panel open
    setVisible(false);
    SoundCtrller::getInstance().stopFx(SOUND);
}

}  // namespace hospital::ui
