/*
 * Opens the shared WechatInfo panel on a click, with the children's mouse input off so that the
 * button itself receives it.
 */
#include "game/ui/ButtonWechat.h"

#include "game/ui/WechatInfo.h"
#include "runtime/display/pointer.h"

namespace hospital::ui {

void ButtonWechat::onConstructed() {
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &ButtonWechat::onClick));
}

void ButtonWechat::onClick(rt::Event&) { WechatInfo::getInstance()->show(); }

}  // namespace hospital::ui
