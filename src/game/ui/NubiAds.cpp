#include "game/ui/NubiAds.h"

namespace hospital::ui {

const std::shared_ptr<NubiAds>& NubiAds::getInstance() {
    static const std::shared_ptr<NubiAds> instance = [] {
        auto overlay = std::make_shared<NubiAds>();
        overlay->setVisible(false);
        return overlay;
    }();
    return instance;
}

}  // namespace hospital::ui
