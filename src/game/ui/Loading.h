#pragma once
// The loading screen: the loading animation over the design area, scaled by
// the screen's `scale` and placed at its offsets while it is on the stage.
#include "runtime/base/value.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class Loading : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.Loading";

    ~Loading() override;
    void onConstructed() override;

private:
    void onAddedToStage(rt::Event&);
    void onRemovedFromStage(rt::Event&);
    void layout(const rt::RecordPtr& = nullptr);
};

}  // namespace hospital::ui
