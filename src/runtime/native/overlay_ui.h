#pragma once
// The native dialog and toast drawn by the runtime above everything, in a
// display tree of their own (layer()) that the stage host draws after the
// stage. While the dialog is open it takes every new press; pointers already
// down on the stage finish there.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/native/native_ui.h"

namespace rt {

class OverlayUi final : public NativeUi {
public:
    static constexpr std::uint32_t kToastMs = 2000;

    OverlayUi(int width, int height);

    void alert(AlertSpec spec) override;
    void toast(std::string text, int longer = 1) override;

    // The dialog is open, or an extension's screen is up: it takes the input.
    bool modal() const { return dialog_ != nullptr || !screens_.empty(); }
    // Something is on screen.
    bool showing() const { return modal() || toast_; }

    // A full-window screen of a native extension (an advert), drawn below the
    // dialog and the toast. It lays itself out on the layer's "resize".
    void addScreen(const NodePtr& screen);
    void removeScreen(const NodePtr& screen);
    // Closes the dialog as its second button would (the back key).
    void dismiss();

    Stage& layer() { return *layer_; }
    // A centred, wrapping text that takes no input, as the overlays write theirs.
    static std::shared_ptr<TextField> label(const std::string& text, double size, std::uint32_t color, bool bold,
                                            double width);
    void resize(int width, int height);
    // Once per frame: the input queued on the layer, the toast's fade.
    void advance();

private:
    void layoutDialog();
    void layoutToast();
    void press(int button);
    double unit() const;

    std::shared_ptr<Stage> layer_;
    std::vector<NodePtr> screens_;  // the bottom children of the layer
    std::shared_ptr<Sprite> dialog_;
    AlertSpec spec_;
    std::shared_ptr<Sprite> toast_;
    std::string toastText_;
    std::uint32_t toastStart_ = 0;
};

}  // namespace rt
