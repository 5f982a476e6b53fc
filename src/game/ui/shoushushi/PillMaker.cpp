/*
 * Collects up to three colour numbers, mixes them on the frame clock and lays out one pill to be
 * dragged away. Control passes from the lever click to the script at OPEN_FRAME, then to check on
 * each tick, then to makePill, which lets the lever swing back. canTouch_ locks the whole round:
 * the click clears it and resetMachine, after the pill is handed over, sets it again. making_
 * covers the shorter stretch in which the ticker listener is registered.
 */
#include "game/ui/shoushushi/PillMaker.h"

#include <algorithm>

#include "game/Linkage.h"
#include "game/Log.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/DropTarget.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/OutletWindow.h"
#include "game/ui/shoushushi/Items.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::shoushushi {

namespace {
// Added to bgView's position to place the layer of colour bands.
constexpr double BAND_DX = -221.5, BAND_DY = 52.5;
}

PillMaker::~PillMaker() {
    if (making_) core::Ticker::getInstance().removeListener(rt::bind(this, &PillMaker::check));
    for (const rt::NodePtr& button : buttons_)
        MouseTouch::removeEventListener(*button, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PillMaker::onBtnDown));
    if (switcher_) MouseTouch::removeEventListener(*switcher_, rt::MouseEvent::CLICK, rt::bind(this, &PillMaker::onSwitcherClick));
    if (pillContainer_)
        MouseTouch::removeEventListener(*pillContainer_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PillMaker::onPillDown));
}

void PillMaker::onConstructed() {
    rt::MovieClip::onConstructed();
    canTouch_ = true;
    yaoshui_ = getChildByNameAs<rt::MovieClip>("yaoshui");
    switcher_ = getChildByNameAs<rt::MovieClip>("switcher");
    if (yaoshui_) yaoshui_->gotoAndStop(1);
    if (!switcher_) {
        log(this, "no lever switcher");
    } else {
        switcher_->gotoAndStop(1);
        switcher_->addFrameScript(OPEN_FRAME, [this] { onSwitcherOpen(); });
        switcher_->addFrameScript(switcher_->totalFrames(), [this] { onSwitcherClose(); });
        MouseTouch::addEventListener(*switcher_, rt::MouseEvent::CLICK, rt::bind(this, &PillMaker::onSwitcherClick));
    }

    pillContainer_ = std::make_shared<rt::Sprite>();
    // With its children deaf to the mouse, a press on the pill targets the holder itself, where
    // onPillDown listens.
    pillContainer_->setMouseChildren(false);
    // A pill drawn in the clip is hidden and kept in the holder; makePill shows it instead of
    // creating a new one.
    if (auto pill = getChildByNameAs<Pill>("pill")) {
        pill->gotoAndStop(1);
        pill->setVisible(false);
        base::DropTarget::moveInto(*pill, *pillContainer_);
    }
    addChild(pillContainer_);
    MouseTouch::addEventListener(*pillContainer_, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PillMaker::onPillDown));

    colorLayer_ = std::make_shared<rt::Sprite>();
    // The bands must not catch presses meant for what lies beneath them.
    colorLayer_->setMouseEnabled(false);
    rt::NodePtr bgView = getChildByName("bgView");
    rt::NodePtr maskView = getChildByName("maskView");
    if (bgView) colorLayer_->setPosition(bgView->x() + BAND_DX, bgView->y() + BAND_DY);
    for (int i = 1; i <= MAX_COLORS; ++i) {
        auto band = std::make_shared<rt::Shape>();
        // Every band exists from the start, blank and at alpha 0, so render can index shapes_ up
        // to MAX_COLORS without a check.
        paint(*band, i, 0xFFFFFF, 0);
        colorLayer_->addChild(band);
        shapes_.push_back(band);
    }
    if (maskView) {
        // Inserting at the mask's index puts the layer directly beneath it.
        addChildAt(colorLayer_, getChildIndex(maskView.get()));
        colorLayer_->setMask(maskView);
    } else {
        log(this, "no mask maskView");
        addChild(colorLayer_);
    }

    for (const char* name : {"btn1", "btn2", "btn3"}) {
        if (rt::NodePtr button = getChildByName(name)) {
            MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, rt::bind(this, &PillMaker::onBtnDown));
            buttons_.push_back(button);
        } else {
            log(this, "no button", name);
        }
    }
}

// The full mix is tested first, then pairs, then single colours, so a smaller match cannot hide a
// larger one: {1, 3} gives 3, {1, 2, 3} gives 7.
int PillMaker::getPillType(const std::set<int>& colors) {
    bool red = colors.count(1) > 0, blue = colors.count(2) > 0, yellow = colors.count(3) > 0;
    if (red && blue && yellow) return 7;
    if (red && blue) return 1;
    if (red && yellow) return 3;
    if (blue && yellow) return 2;
    if (red) return 6;
    if (blue) return 5;
    if (yellow) return 4;
    return 0;
}

std::uint32_t PillMaker::getTransform(int color) {
    switch (color) {
        case 1: return 0xFF3636;
        case 2: return 0x3FC6EA;
        default: return 0xEBD16D;
    }
}

void PillMaker::onBtnDown(rt::Event& event) {
    if (!canTouch_) return;
    event.stopImmediatePropagation();
    auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    if (!button || button->name().empty()) return;
    // The last character of the name is the colour number, so btn2 gives 2; a button's name must
    // end in its digit.
    int number = button->name().back() - '0';
    colors_.push_back(number);
    // With 1, 2, 3 held, a press on 1 leaves 2, 3, 1.
    if (static_cast<int>(colors_.size()) > MAX_COLORS) colors_.erase(colors_.begin());
    render();
}

void PillMaker::paint(rt::Shape& band, int index, std::uint32_t color, double alpha) {
    rt::Graphics& g = band.graphics();
    g.clear();
    g.beginFill(color, 1);
    // Bands stack upward from zero: band 1 covers y -35 to 0, band 3 covers -105 to -70.
    g.drawRect(0, -BAND_H * index, BAND_W, BAND_H);
    g.endFill();
    band.setAlpha(alpha);
}

void PillMaker::render() {
    for (int i = 0; i < MAX_COLORS; ++i) {
        if (i < static_cast<int>(colors_.size())) paint(*shapes_[i], i + 1, getTransform(colors_[i]), 1);
        else paint(*shapes_[i], i + 1, 0xFFFFFF, 0);
    }
}

bool PillMaker::pillWaits() const {
    // Visibility counts rather than presence, since the drawn pill sits here hidden before the
    // first round.
    for (int i = 0; i < pillContainer_->numChildren(); ++i)
        if (pillContainer_->getChildAt(i)->visible()) return true;
    return false;
}

// The lever answers only at rest, so a tap while it swings back never leaves a making unstarted.
void PillMaker::onSwitcherClick(rt::Event&) {
    if (colors_.empty() || !canTouch_ || pillWaits()) return;
    if (!switcher_ || switcher_->currentFrame() != 1 || switcher_->isPlaying()) return;
    canTouch_ = false;
    switcher_->play();
}

// Only a swing the child started makes a pill.
void PillMaker::onSwitcherOpen() {
    // The making_ test keeps the listener from being added twice in one round.
    if (canTouch_ || making_) return;
    switcher_->stop();
    if (yaoshui_) yaoshui_->gotoAndStop(2);
    times_ = 0;
    making_ = true;
    controller::sound::SoundCtrller::getInstance().showFx("FX_MAKE_PILL");
    core::Ticker::getInstance().addListener(rt::bind(this, &PillMaker::check));
}

void PillMaker::check(const rt::RecordPtr& tick) {
    // A tick without a record adds nothing. At 16 ms a tick the sum reaches 2000 on the 125th, and
    // the pill is made then.
    times_ += tick ? tick->number("dt") : 0;
    if (times_ < MAKING_MS) return;
    // The listener goes before makePill runs, so one mixing yields one pill.
    core::Ticker::getInstance().removeListener(rt::bind(this, &PillMaker::check));
    making_ = false;
    makePill();
}

void PillMaker::makePill() {
    rt::Point at = localToGlobal({PILL_X, PILL_Y});
    events::ExEvent smoke("ShowSmoke", rt::Value(rt::Record::make({{"pt", at}})), true);
    dispatchEvent(smoke);
    // The set drops repeats: 1, 1, 2 counts as red and blue and gives kind 1.
    std::set<int> distinct(colors_.begin(), colors_.end());
    // getPillType answers 0 for no colours, but frames begin at 1, hence the lower limit.
    int kind = std::max(1, getPillType(distinct));
    log(this, "pill", kind);
    if (auto drawn = base::firstItem(*pillContainer_)) {
        if (auto clip = rt::nodeAs<rt::MovieClip>(drawn)) clip->gotoAndStop(kind);
        drawn->setVisible(true);
    } else if (auto pill = makeLinked<Pill>(ITEM_CLASS)) {
        pill->setPosition(PILL_X, PILL_Y);
        pill->gotoAndStop(kind);
        pillContainer_->addChild(pill);
    }
    if (yaoshui_) yaoshui_->gotoAndStop(1);
    // The lever goes on from OPEN_FRAME to its last frame, where onSwitcherClose returns it to 1,
    // the frame the next click requires.
    if (switcher_) switcher_->play();
}

void PillMaker::onSwitcherClose() {
    switcher_->gotoAndStop(1);
}

void PillMaker::onPillDown(rt::Event& event) {
    event.stopImmediatePropagation();
    auto pill = base::firstItem(*pillContainer_);
    if (!pill || !pill->visible()) return;
    base::handItemIntoDrag(event, pill);
    // The reset follows the hand-over, so the colours and the lock last until the pill has been
    // taken.
    resetMachine();
}

void PillMaker::resetMachine() {
    colors_.clear();
    render();
    canTouch_ = true;
}

}  // namespace hospital::ui::shoushushi
