#include "game/controller/MoviesController.h"

#include "game/LogApp.h"
#include "runtime/display/pointer.h"

namespace hospital::controller {

MoviesController& MoviesController::getInstance() {
    static MoviesController instance;
    return instance;
}

void MoviesController::bindVideoBtn(const rt::NodePtr& button) {
    unbindVideoBtn();
    if (!button) return;
    button_ = button;
    button->setVisible(videoSwitch_);
    button->addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &MoviesController::onVideoBtn));
}

void MoviesController::unbindVideoBtn() {
    if (rt::NodePtr button = button_.lock())
        button->removeEventListener(rt::MouseEvent::CLICK, rt::bind(this, &MoviesController::onVideoBtn));
    button_.reset();
}

// The video list would open here once the feature is ready.
void MoviesController::onVideoBtn(rt::Event&) { LogApp::getInstance().logEvent("点击动画片按钮"); }

}  // namespace hospital::controller
