#pragma once
// A drip stand: frame 1 full, frame 2 its infusion (the drawn animation shows
// frame 3 when it ends), frame 3 done. A tap starts the infusion of a full drip
// and fills a done one again; a tap during the infusion changes nothing.
#include "game/ui/base/Click2Play.h"

namespace hospital::ui::bingfang {

class DiaoShui : public base::Click2Play {
protected:
    void handleClick() override;
};

}  // namespace hospital::ui::bingfang
