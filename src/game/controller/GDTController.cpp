#include "game/controller/GDTController.h"

namespace hospital::controller {

GDTController& GDTController::getInstance() {
    static GDTController instance;
    return instance;
}

void GDTController::init(const rt::Value& /*configuration*/, const Callback& callback) { callback(); }

void GDTController::showInterstitial(const Callback& callback) {
    if (callback) callback();
}

}  // namespace hospital::controller
