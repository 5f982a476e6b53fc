#pragma once
// The microscope of the operating room: a tap raises the bubbling
// "XianWeiJing", which opens the germ game; its frame does not change.
#include "game/ui/base/Click2Play.h"

namespace hospital::ui::shoushushi {

class XianWeiJing : public base::Click2Play {
public:
    static constexpr const char* XIAN_WEI_JING = "XianWeiJing";

protected:
    void handleClick() override;
};

}  // namespace hospital::ui::shoushushi
