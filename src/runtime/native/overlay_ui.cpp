/*
 * Shows alert dialogs and toasts on a stage of its own, above the screens added to it. Child order
 * is the stacking order: screens, then the dialog, then the toast. Dialog and toast are rebuilt
 * from the stored spec_ and toastText_, so a resize simply lays them out again. advance() has to
 * run each frame, because it routes the layer's queued input to the buttons and fades and removes
 * the toast.
 */
#include "runtime/native/overlay_ui.h"

#include <algorithm>

#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "runtime/display/pointer.h"
#include "runtime/display/text_field.h"

namespace rt {

std::shared_ptr<TextField> OverlayUi::label(const std::string& text, double size, std::uint32_t color, bool bold,
                                            double width) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = TextFormat::Align::Center;
    t->setFormat(f);
    t->setWordWrap(true);
    t->setAutoSize(true);
    // Only the width lasts: autoSize replaces the height with that of the wrapped text.
    t->setBoxSize(width, size * 1.5);
    t->setText(text);
    // The label must not take a press meant for the button it lies on.
    t->setMouseEnabled(false);
    return t;
}

OverlayUi::OverlayUi(int width, int height) : layer_(std::make_shared<Stage>(width, height)) {}

void OverlayUi::addScreen(const NodePtr& screen) {
    if (!screen || std::find(screens_.begin(), screens_.end(), screen) != screens_.end()) return;
    // The count of screens as index puts the new one above the earlier screens but below an open
    // dialog or toast.
    layer_->addChildAt(screen, static_cast<int>(screens_.size()));
    screens_.push_back(screen);
}

void OverlayUi::removeScreen(const NodePtr& screen) {
    auto it = std::find(screens_.begin(), screens_.end(), screen);
    if (it == screens_.end()) return;
    screens_.erase(it);
    layer_->removeChild(screen.get());
}

double OverlayUi::unit() const {
    // The tighter side sets the scale: 1280 x 720 gives 1, and 2560 x 720 still gives 1. The clamp
    // keeps texts and buttons between half and four times their base size.
    return std::clamp(std::min(layer_->stageWidth() / 1280.0, layer_->stageHeight() / 720.0), 0.5, 4.0);
}

void OverlayUi::alert(AlertSpec spec) {
    if (dialog_) layer_->removeChild(dialog_.get());
    trace("[native] alert " + spec.title + " | " + spec.message);
    spec_ = std::move(spec);
    dialog_ = std::make_shared<Sprite>();
    layer_->addChildAt(dialog_, static_cast<int>(screens_.size()));  // above the screens, below a toast
    layoutDialog();
}

void OverlayUi::layoutDialog() {
    if (!dialog_) return;
    // Starting from an empty sprite lets this run again after a resize without doubling the panel
    // and its listeners.
    dialog_->removeChildren();
    const double u = unit(), w = layer_->stageWidth(), h = layer_->stageHeight();
    Graphics& dim = dialog_->graphics();
    dim.clear();
    dim.beginFill(0x000000, 0.5);  // takes every press outside the panel too
    dim.drawRect(0, 0, w, h);
    dim.endFill();

    // At 1280 x 720 the panel is 600 wide with 536 for text, and each button gets (536 - 32) / 2 =
    // 252.
    const double panelW = std::min(600 * u, w * 0.9), pad = 32 * u, textW = panelW - 2 * pad;
    auto title = label(spec_.title, 34 * u, 0x222222, true, textW);
    auto message = label(spec_.message, 28 * u, 0x444444, false, textW);
    const double buttonW = (textW - pad) / 2, buttonH = 80 * u;
    // The labels have wrapped by now, so a longer message makes the panel taller and moves the
    // buttons down.
    const double panelH = pad + title->boxHeight() + pad / 2 + message->boxHeight() + pad + buttonH + pad;

    auto panel = dialog_->addChild(std::make_shared<Sprite>());
    panel->setX((w - panelW) / 2);
    panel->setY((h - panelH) / 2);
    panel->graphics().beginFill(0xFFFFFF);
    panel->graphics().drawRoundRect(0, 0, panelW, panelH, 28 * u);
    panel->graphics().endFill();
    title->setX(pad);
    title->setY(pad);
    message->setX(pad);
    message->setY(title->y() + title->boxHeight() + pad / 2);
    panel->addChild(title);
    panel->addChild(message);

    const std::pair<const std::string*, std::uint32_t> buttons[] = {{&spec_.firstButton, 0x2E8B57},
                                                                    {&spec_.secondButton, 0x8A8F98}};
    for (int i = 0; i < 2; ++i) {
        auto b = panel->addChild(std::make_shared<Sprite>());
        b->setName(i == 0 ? "firstButton" : "secondButton");
        // With the widths above, the buttons start at 32 and 32 + 284 = 316; the second ends at
        // 568, one pad from the panel's edge.
        b->setX(pad + i * (buttonW + pad));
        b->setY(panelH - pad - buttonH);
        b->graphics().beginFill(buttons[i].second);
        b->graphics().drawRoundRect(0, 0, buttonW, buttonH, 20 * u);
        b->graphics().endFill();
        auto text = label(*buttons[i].first, 30 * u, 0xFFFFFF, true, buttonW);
        text->setY((buttonH - text->boxHeight()) / 2);
        b->addChild(text);
        const int button = i + 1;
        b->addEventListener(MouseEvent::CLICK, [this, button](Event&) { press(button); });
    }
}

void OverlayUi::press(int button) {
    if (!dialog_) return;
    layer_->removeChild(dialog_.get());
    dialog_.reset();
    trace(std::string("[native] alert answered ") + (button == 1 ? spec_.firstButton : spec_.secondButton));
    // The action moves to a local and spec_ is emptied before it runs, so an action that calls
    // alert() sets up a new dialog that nothing here clears afterwards.
    auto action = button == 1 ? std::move(spec_.onFirst) : nullptr;
    spec_ = {};
    if (action) action();
}

void OverlayUi::dismiss() {
    // Closes as the second button does, without an action; with no dialog open it does nothing.
    press(2);
}

void OverlayUi::toast(std::string text, int) {
    trace("[native] toast " + text);
    toastText_ = std::move(text);
    // A toast shown while another is up reuses its sprite: the text changes and the time starts
    // over.
    toastStart_ = clock::now();
    if (!toast_) {
        toast_ = std::make_shared<Sprite>();
        toast_->setMouseEnabled(false);
        toast_->setMouseChildren(false);
        layer_->addChild(toast_);
    }
    layoutToast();
    // Gives the toast its starting alpha now instead of at the next frame; it also routes input
    // already queued on the layer.
    advance();
}

void OverlayUi::layoutToast() {
    if (!toast_) return;
    toast_->removeChildren();
    const double u = unit(), w = layer_->stageWidth(), h = layer_->stageHeight();
    auto text = label(toastText_, 28 * u, 0xFFFFFF, false, std::min(800 * u, w * 0.8));
    text->setAutoSize(false);
    text->setWordWrap(false);
    // Unwrapped, the text reports its natural width, which is then capped at 80% of the stage. Of
    // the 8 added, 4 are the two gutters and 4 are spare, so rounding does not wrap a text that
    // fits on one line.
    const double textW = std::min(text->textWidth() + 8, w * 0.8);
    text->setWordWrap(true);
    text->setAutoSize(true);
    text->setBoxSize(textW, text->boxHeight());
    const double pad = 20 * u, boxW = textW + 2 * pad, boxH = text->boxHeight() + pad;
    text->setX(pad);
    text->setY(pad / 2);
    toast_->graphics().clear();
    toast_->graphics().beginFill(0x323232, 0.9);
    // Corner ellipses as tall as the box round its left and right ends completely.
    toast_->graphics().drawRoundRect(0, 0, boxW, boxH, boxH);
    toast_->graphics().endFill();
    toast_->addChild(text);
    toast_->setX((w - boxW) / 2);
    toast_->setY(h - boxH - 90 * u);
}

void OverlayUi::resize(int width, int height) {
    // The layer needs its new size first, since both layouts read it directly and through unit().
    layer_->resize(width, height);
    layoutDialog();
    layoutToast();
}

void OverlayUi::advance() {
    layer_->flushInput();
    if (!toast_) return;
    const std::uint32_t t = clock::now() - toastStart_;
    if (t >= kToastMs) {
        layer_->removeChild(toast_.get());
        toast_.reset();
        return;
    }
    constexpr double fadeIn = 150, fadeOut = 300;
    // The smallest value wins: at t = 75 the alpha is 75 / 150 = 0.5, with 150 left it is 150 /
    // 300 = 0.5, and in between it stays 1. The check above keeps kToastMs - t positive.
    toast_->setAlpha(std::min({1.0, t / fadeIn, (kToastMs - t) / fadeOut}));
}

}  // namespace rt
