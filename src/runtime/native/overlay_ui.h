#pragma once
// The native dialog and toast drawn by the runtime above everything, in a
// display tree of their own (layer()) that the stage host draws after the
// stage. While the dialog is open it takes every new press; pointers already
// down on the stage finish there.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/native/native_ui.h"

namespace rt {

class OverlayUi final : public NativeUi {
public:
    static constexpr std::uint32_t kToastMs = 2000;

    OverlayUi(int width, int height);

    void alert(AlertSpec spec) override;
    void toast(std::string text, int longer = 1) override;

    // The dialog is open: it takes the input.
    bool modal() const { return dialog_ != nullptr; }
    // Something is on screen.
    bool showing() const { return dialog_ || toast_; }
    // Closes the dialog as its second button would (the back key).
    void dismiss();

    Stage& layer() { return *layer_; }
    void resize(int width, int height);
    // Once per frame: the input queued on the layer, the toast's fade.
    void advance();

private:
    void layoutDialog();
    void layoutToast();
    void press(int button);
    double unit() const;

    std::shared_ptr<Stage> layer_;
    std::shared_ptr<Sprite> dialog_;
    AlertSpec spec_;
    std::shared_ptr<Sprite> toast_;
    std::string toastText_;
    std::uint32_t toastStart_ = 0;
};

}  // namespace rt
