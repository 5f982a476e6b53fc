#pragma once
// The fade through black: 1 s to black, the views swapped, 1 s back. While
// the black layer stands it covers the whole stage and takes every touch
// aimed at the screens below it.
#include "game/controller/MaskController.h"

namespace hospital::controller {

class MaskDark : public MaskController {
public:
    static constexpr double FADE_SECONDS = 1;

    using MaskController::MaskController;
    void start() override;

private:
    void onDark();
};

}  // namespace hospital::controller
