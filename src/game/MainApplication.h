#pragma once
// The root of the application. Once on the stage it runs the start-up chain
// (advert configuration, splash, loading screen), holds the layers of the
// whole display, keeps the screen container with the current screen, switches
// screens on "LoadCompleted", "StartComplete" and "MaskComplete", forwards
// every tick of the frame clock to the current screen, and pauses and mutes
// everything while the application is in the background.
//
// Children from the bottom up: the launch screen (drawn), the screen
// container, the heads-up bar, the server-resource layer, the map screen, the
// house-advert overlay, the follow-us panel and the medal collection.
#include <memory>

#include "game/IActivity.h"
#include "runtime/display/movie_clip.h"

namespace hospital {

class GameApp;
namespace controller {
class MaskController;
}
namespace ui {
class StartScene;
}

class MainApplication : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "MainApplication";
    static constexpr const char* BACK_TO_MAIN = "Back2Main";
    static constexpr const char* CLICK_EFFECT = "CLICK_EFFECT";
    // The library clip of the click effect.
    static constexpr const char* CLICK_EFFECT_CLIP = "TPL_CLICK_EFFECT";
    static constexpr double DESIGN_WIDTH = 1920;
    static constexpr double DESIGN_HEIGHT = 1080;

    // The root as drawn, with the classes of its artwork registered. Add it
    // to the stage to start the application.
    static std::shared_ptr<MainApplication> create();

    ~MainApplication() override;
    void onConstructed() override;

    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    // The current screen: unset until the start screen is shown.
    IActivity* curActivity() const { return curActivity_.get(); }

private:
    void onAddedToStage(rt::Event&);
    void onConfig(const rt::Value& configuration);
    void onSplashComplete();
    void onActive(rt::Event& event);
    void onLoadCompleted(rt::Event&);
    void showStart();
    void showNewStartScene();
    void setCurrent(const rt::NodePtr& screen);
    void goGame(rt::Event&);
    void onMaskComplete(rt::Event&);
    void onBack2Main(rt::Event&);
    void onClickEffect(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);

    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<IActivity> curActivity_;
    std::shared_ptr<GameApp> game_;
    rt::NodePtr launchScreen_;
    rt::NodePtr leaving_;  // the start screen during the fade to the game
    std::shared_ptr<ui::StartScene> nextStart_;  // made during loading, its art drawn ahead
    std::shared_ptr<controller::MaskController> mask_;
};

}  // namespace hospital
