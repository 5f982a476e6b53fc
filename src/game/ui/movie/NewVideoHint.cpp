/*
 * Shows a pop-up panel over a dimmed backdrop and opens the movie feature if its video button is
 * clicked. init puts both into one wrapper, which show and hide add to or take from the container
 * as a whole. layout must run before show, because show grows the panel to the scale it finds on
 * it.
 */
#include "game/ui/movie/NewVideoHint.h"

#include "game/MouseTouch.h"
#include "game/controller/MoviesController.h"
#include "game/ui/movie/MovieSkin.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::movie {

NewVideoHint::~NewVideoHint() {
    if (!view_) return;
    // The tween works on the shared view, so it is stopped before this object goes.
    rt::Tween::killTweensOf(view_);
    if (rt::NodePtr button = view_->getChildByName("btnVideo"))
        MouseTouch::removeEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &NewVideoHint::onVideo));
    if (rt::NodePtr button = view_->getChildByName("btnClose"))
        MouseTouch::removeEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &NewVideoHint::onClose));
}

void NewVideoHint::init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container) {
    view_ = std::move(view);
    container_ = container;
    if (!view_) return;
    showFrame(view_->getChildByName("txt"), movieLangFrame());
    if (rt::NodePtr button = view_->getChildByName("btnVideo"))
        MouseTouch::addEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &NewVideoHint::onVideo));
    if (rt::NodePtr button = view_->getChildByName("btnClose"))
        MouseTouch::addEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, &NewVideoHint::onClose));
    rt::Graphics& g = backdrop_->graphics();
    g.clear();
    g.beginFill(BACKDROP_COLOR, BACKDROP_ALPHA);
    g.drawRect(0, 0, BACKDROP_SIZE, BACKDROP_SIZE);
    g.endFill();
    // The backdrop goes in first so that the panel is drawn over it.
    wrapper_->addChild(backdrop_);
    wrapper_->addChild(view_);
}

void NewVideoHint::layout(double w, double h) {
    if (!view_) return;
    view_->setScale(w / 1920);
    // Puts the panel's origin at the middle of the stage, so it also grows from that point in
    // show.
    view_->setPosition(w / 2, h / 2);
    // Only the backdrop is stretched to the stage; the panel keeps its proportions.
    backdrop_->setWidth(w);
    backdrop_->setHeight(h);
}

bool NewVideoHint::isShown() const {
    auto container = container_.lock();
    return container && wrapper_->parent() == container.get();
}

void NewVideoHint::show() {
    auto container = container_.lock();
    if (!view_ || !container) return;
    container->addChild(wrapper_);
    // The target scale has to be read before the panel is set to 0. On a 960-wide stage it is 0.5,
    // and the easing carries the panel a little past that before it settles.
    const double scale = view_->scaleX();
    rt::Tween::killTweensOf(view_);
    view_->setScale(0);
    rt::Tween::to(view_, GROW_S, {{"scaleX", scale}, {"scaleY", scale}}, {.ease = rt::ease::backOut(OVERSHOOT)});
}

void NewVideoHint::hide() {
    auto container = container_.lock();
    // Only the wrapper leaves the container; the panel and backdrop stay inside it, ready for the
    // next show.
    if (container && wrapper_->parent() == container.get()) container->removeChild(wrapper_.get());
}

void NewVideoHint::onVideo(rt::Event&) {
    // The hint is taken away before the feature opens, so it does not stay on screen with it.
    hide();
    feature_.show();
}

void NewVideoHint::onClose(rt::Event&) {
    hide();
}

}  // namespace hospital::ui::movie
