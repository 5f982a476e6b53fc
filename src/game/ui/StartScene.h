#pragma once
// The start screen: its own timeline is the intro, played once from frame 1.
// Only from the intro's last frame on does the play button (`btnPlay`)
// answer; its press raises "StartComplete" (bubbling) once. The screen fills
// the screen's height and is centred across.
#include "game/ClipActivity.h"
#include "runtime/display/event.h"

namespace hospital::ui {

class StartScene : public ClipActivity {
public:
    static constexpr const char* CLASS_NAME = "ui.StartScene";
    static constexpr const char* START_COMPLETE = "StartComplete";
    static constexpr const char* MUSIC = "BG_START";
    static constexpr const char* AMBULANCE = "FX_AMBULANCE";
    static constexpr const char* PLAY = "FX_PLAY_BTN";

    ~StartScene() override;
    void onConstructed() override;
    void onStart(const rt::RecordPtr& data = nullptr) override;
    void onStop() override;

private:
    void onAddedToStage(rt::Event&);
    void layout(const rt::RecordPtr& = nullptr);
    void onIntroEnd();
    void onPlay(rt::Event&);
    void stopLayout();
};

}  // namespace hospital::ui
