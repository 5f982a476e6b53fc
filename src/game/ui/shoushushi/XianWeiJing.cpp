/*
 * Turns a tap into one bubbling event without a payload, keeping no state.
 */
#include "game/ui/shoushushi/XianWeiJing.h"

#include "game/events/ExEvent.h"

namespace hospital::ui::shoushushi {

void XianWeiJing::handleClick() {
    events::ExEvent open(XIAN_WEI_JING, rt::Value(), true);
    dispatchEvent(open);
}

}  // namespace hospital::ui::shoushushi
