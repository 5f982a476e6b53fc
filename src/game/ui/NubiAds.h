#pragma once
// The house-advert overlay; nothing shows it.
#include <memory>

#include "runtime/display/container.h"

namespace hospital::ui {

class NubiAds : public rt::Sprite {
public:
    // The one overlay, made hidden.
    static const std::shared_ptr<NubiAds>& getInstance();
};

}  // namespace hospital::ui
