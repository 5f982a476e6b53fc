/*
 * Keeps two movie clips on the same frame number and shows one of them at a time. onConstructed
 * builds both, gotoAndStop moves them together and measures again, and doAction swaps their
 * visibility as drag records arrive. Swapping leaves areaRect alone, since it comes from the
 * folded clip.
 */
#include "game/ui/clothesstore/Cloth.h"

#include "game/vo/Constant.h"
#include "runtime/assets/asset_library.h"

namespace hospital::ui::clothesstore {

Cloth::Cloth() { type = vo::Constant::TYPE_CLOTHE; }

void Cloth::onConstructed() {
    InteractiveObj::onConstructed();
    auto view = [](const char* name, double scale) {
        auto clip = rt::nodeAs<rt::MovieClip>(rt::assets().instantiate(name));
        // An asset that is missing or is no MovieClip is replaced by an empty clip, so later steps
        // have something to scale and stop.
        if (!clip) clip = std::make_shared<rt::MovieClip>();
        clip->setScale(scale);
        clip->stop();
        return clip;
    };
    expanded_ = addChild(view(EXPANDED, EXPANDED_SCALE));
    folded_ = addChild(view(FOLDED, FOLDED_SCALE));
    folded_->setVisible(false);
    // The frame count is only raised: with 1 frame of its own and 12 in the spread view, the
    // garment gets 12.
    if (totalFrames() < expanded_->totalFrames()) setTotalFrames(expanded_->totalFrames());
    rt::MovieClip::gotoAndStop(1);
    measureFolded();
}

void Cloth::gotoAndStop(int n) {
    rt::MovieClip::gotoAndStop(n);
    // The null checks let this run before onConstructed has made the views.
    if (expanded_) expanded_->gotoAndStop(n);
    if (folded_) folded_->gotoAndStop(n);
    measureFolded();
}

int Cloth::clothId() const { return expanded_ ? expanded_->currentFrame() : currentFrame(); }

void Cloth::measureFolded() {
    // Measured by its folded size whichever view shows.
    if (folded_) areaRect = folded_->boundsUnder(folded_->matrix(), true);
}

void Cloth::doAction(const rt::RecordPtr& action) {
    InteractiveObj::doAction(action);
    if (!action) return;
    std::string kind = action->string("type");
    if (kind == "SELECTED") setExpand();
    else if (kind == "RELEASED" || kind == "DragStop") setFolded();
}

void Cloth::setExpand() {
    if (expanded_) expanded_->setVisible(true);
    if (folded_) folded_->setVisible(false);
}

void Cloth::setFolded() {
    if (expanded_) expanded_->setVisible(false);
    if (folded_) folded_->setVisible(true);
}

}  // namespace hospital::ui::clothesstore
