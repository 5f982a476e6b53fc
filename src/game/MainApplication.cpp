/*
 * Brings the application up one callback at a time, then switches between the start scene and the
 * game. Arrival on the stage leads to the configuration, the splash, the loading screen and, on
 * LOAD_COMPLETED, the start scene; START_COMPLETE then brings in the game through a mask. Screens
 * live in container_, beneath the overlays added to the root later, while curActivity_ is the
 * screen that receives ticks, pause and resume. Each step relies on what the earlier ones set up,
 * so their order matters.
 */
#include "game/MainApplication.h"

#include <utility>

#include "game/Classes.h"
#include "game/GDTConfig.h"
#include "game/GameApp.h"
#include "game/Linkage.h"
#include "game/Log.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/clips/LoadingAnimation.h"
#include "game/controller/ExternalResManager.h"
#include "game/controller/GDTController.h"
#include "game/controller/MaskDark.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/SoundHintController.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/LaunchScreen.h"
#include "game/ui/Loading.h"
#include "game/ui/NubiAds.h"
#include "game/ui/Nubiland.h"
#include "game/ui/StartScene.h"
#include "game/ui/WechatInfo.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/audio_backend.h"
#include "runtime/display/stage.h"
#include "runtime/render/ahead.h"
#include "runtime/tween/tween.h"

namespace hospital {

using controller::ScreenSolution;
using controller::sound::SoundCtrller;
using controller::sound::SoundHintController;
using core::Ticker;
using ui::CrossPromo;

namespace {

constexpr unsigned FPS = 24;
constexpr double CLICK_EFFECT_SECONDS = 0.8;

// The trace name of a screen.
std::string screenName(const rt::DisplayObject& screen) { return qualifiedClassName(typeid(screen)); }

}  // namespace

// The classes are registered before the root is built, because artwork can only be given its
// linked class once that name is known.
std::shared_ptr<MainApplication> MainApplication::create() {
    registerClasses();
    return makeLinked<MainApplication>(CLASS_NAME);
}

// Binding the same object and method again identifies the listener that showStart added; without
// the removal the clock would keep a callback to a destroyed root.
MainApplication::~MainApplication() { Ticker::getInstance().removeListener(rt::bind(this, &MainApplication::onTick)); }

// There is no stage yet during construction, so whatever needs one waits for ADDED_TO_STAGE.
void MainApplication::onConstructed() {
    stop();
    launchScreen_ = getChildByName("launchScreen");
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &MainApplication::onAddedToStage));
}

// The stage never scales its children, so the root stands unscaled at the top-left corner.
void MainApplication::onAddedToStage(rt::Event&) {
    // Removed at once, so that adding the root to a stage again does not repeat the whole
    // start-up.
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &MainApplication::onAddedToStage));
    vo::GameData::init();
    vo::GameData::stage = stage()->self();
    LogApp::getInstance().init();
    Ticker::getInstance().init(*this, FPS);
    ScreenSolution::getInstance().init(DESIGN_WIDTH, DESIGN_HEIGHT);
    GDTConfig::getInstance().init(rt::bind(this, &MainApplication::onConfig));
}

// Only hands the configuration on; start-up continues in onSplashComplete when the controller
// calls back.
void MainApplication::onConfig(const rt::Value& configuration) {
    controller::GDTController::getInstance().init(configuration, [this] { onSplashComplete(); });
}

void MainApplication::onSplashComplete() {
    addEventListener(rt::Event::ACTIVATE, rt::bind(this, &MainApplication::onActive));
    addEventListener(rt::Event::DEACTIVATE, rt::bind(this, &MainApplication::onActive));
    // Added before the promo and the other overlays, so every screen placed in it later still lies
    // below them.
    container_ = addChild(std::make_shared<rt::Sprite>());
    rt::Stage& stage = *this->stage();
    SoundHintController::getInstance().init(stage);
    // Listening begins before the loading screen is created below, so its completion cannot be
    // missed.
    addEventListener(clips::LoadingAnimation::LOAD_COMPLETED, rt::bind(this, &MainApplication::onLoadCompleted));
    addChild(CrossPromo::getInstance());
    controller::ExternalResManager::getInstance().init(*this);
    ScreenSolution::getInstance().watchStage(stage);
    rt::NodePtr loading = container_->addChild(makeLinked<ui::Loading>(ui::Loading::CLASS_NAME));
    log(this, "screen", screenName(*loading));
    // Made now, so that its art is rasterised while the loading screen plays.
    nextStart_ = makeLinked<ui::StartScene>(ui::StartScene::CLASS_NAME);
    rt::rasteriseAhead(nextStart_, container_);
    addChild(ui::Nubiland::getInstance());
    addChild(ui::NubiAds::getInstance());
    addChild(ui::WechatInfo::getInstance());
}

void MainApplication::onLoadCompleted(rt::Event&) {
    removeEventListener(clips::LoadingAnimation::LOAD_COMPLETED, rt::bind(this, &MainApplication::onLoadCompleted));
    showStart();
}

void MainApplication::showStart() {
    MouseTouch::init(*stage());
    CrossPromo::getInstance()->setVisible(true);
    // Drops the loading screen, leaving the start scene as the container's only child; goGame
    // counts on finding it at index 0.
    container_->removeChildren();
    addEventListener(BACK_TO_MAIN, rt::bind(this, &MainApplication::onBack2Main));
    addEventListener(ui::StartScene::START_COMPLETE, rt::bind(this, &MainApplication::goGame));
    addEventListener(CLICK_EFFECT, rt::bind(this, &MainApplication::onClickEffect));
    // The map raises it when the hospital is picked; the game is already on.
    addEventListener(ui::Nubiland::GO_GAME, [](rt::Event&) {});
    addChild(vo::RewardsCollection::getInstance());
    showNewStartScene();
    Ticker::getInstance().addListener(rt::bind(this, &MainApplication::onTick));
}

void MainApplication::showNewStartScene() {
    // The prepared scene is used once: exchange empties nextStart_, so a later return from the
    // game builds a new scene.
    auto start = container_->addChild(nextStart_ ? std::exchange(nextStart_, nullptr)
                                                 : makeLinked<ui::StartScene>(ui::StartScene::CLASS_NAME));
    start->onStart();
    // Made current only after onStart, so the scene gets no tick before it has started.
    setCurrent(start);
}

void MainApplication::setCurrent(const rt::NodePtr& screen) {
    // A screen that is not an IActivity gives null here, which is why ticks, pauses and stops
    // check curActivity_ first.
    curActivity_ = std::dynamic_pointer_cast<IActivity>(screen);
    log(this, "screen", screenName(*screen));
}

void MainApplication::goGame(rt::Event&) {
    // Must be read before the game is inserted at index 0, which moves the start scene up to index
    // 1.
    leaving_ = container_->getChildAt(0);
    if (curActivity_) curActivity_->onStop();
    game_ = GameApp::getInstance();
    // The game goes beneath the leaving scene, which stays in front until the mask has completed.
    container_->addChildAt(game_, 0);
    // From here the game already receives ticks and pauses, although its onStart waits for
    // onMaskComplete.
    setCurrent(game_);
    mask_ = std::make_shared<controller::MaskDark>(leaving_, game_);
    mask_->addEventListener(controller::MaskController::MASK_COMPLETE, rt::bind(this, &MainApplication::onMaskComplete));
    mask_->start();
}

void MainApplication::onMaskComplete(rt::Event&) {
    CrossPromo::getInstance()->setAsGame(true);
    mask_->removeEventListener(controller::MaskController::MASK_COMPLETE,
                               rt::bind(this, &MainApplication::onMaskComplete));
    mask_->destroy();
    mask_.reset();
    if (leaving_) container_->removeChild(leaving_.get());
    leaving_.reset();
    // The game starts last, when the mask is destroyed and the start scene is out of the
    // container.
    game_->onStart();
}

// Deactivation pauses the screen (when there is one yet), mutes the sound,
// pauses the frame clock and silences the root; activation undoes each step.
void MainApplication::onActive(rt::Event& event) {
    // One handler serves both events; any type other than ACTIVATE counts as deactivation.
    const bool active = event.type() == rt::Event::ACTIVATE;
    log(this, active ? "activate" : "deactivate");
    SoundCtrller& sound = SoundCtrller::getInstance();
    if (!active) {
        if (curActivity_) curActivity_->onPause();
        sound.autoMute(true);
        Ticker::getInstance().setPaused(true);
        rt::audio().setMasterVolume(0);
        return;
    }
    sound.autoMute(false);
    // The clock runs again before the screen's onResume, the reverse of deactivation, where
    // onPause comes before the clock stops.
    Ticker::getInstance().setPaused(false);
    SoundHintController::getInstance().reactive();
    if (curActivity_) curActivity_->onResume();
    rt::audio().setMasterVolume(1);
}

// Nothing raises "Back2Main" yet (the heads-up bar's home button stays hidden).
void MainApplication::onBack2Main(rt::Event&) {
    if (game_) {
        game_->destroy();
        container_->removeChild(game_.get());
        // Gives up only this reference: getInstance keeps one game screen for the application's
        // life, so the next goGame shows the same object again.
        game_.reset();
    }
    SoundHintController::getInstance().clear();
    SoundCtrller::getInstance().stopAllFxs();
    CrossPromo::getInstance()->setAsGame(false);
    showNewStartScene();
}

// Nothing raises "CLICK_EFFECT" yet: a ring that grows and fades where it was asked for.
void MainApplication::onClickEffect(rt::Event& event) {
    auto* request = dynamic_cast<events::ExEvent*>(&event);
    const rt::RecordPtr data = request ? request->data().asRecord() : nullptr;
    // An event of another class, or one without a record, is ignored.
    if (!data) return;
    rt::NodePtr effect = addChild(rt::assets().instantiate(CLICK_EFFECT_CLIP));
    // Neither the ring nor its children take input, so a tap on it reaches whatever lies
    // underneath.
    if (auto* interactive = effect->asInteractive()) interactive->setMouseEnabled(false);
    if (auto* group = effect->asContainer()) group->setMouseChildren(false);
    // "pt" is given in global coordinates, while the effect is positioned as a child of the root.
    const rt::Point at = globalToLocal(data->get("pt").asPoint());
    const double scale = ScreenSolution::getInstance().scale();
    effect->setPosition(at.x, at.y);
    effect->setScale(scale);
    // Growth is relative to the screen's scale: at 0.5 the ring goes from 0.5 to 0.6 in 0.8 s
    // while its alpha falls to 0.2, and then it is removed.
    rt::Tween::to(effect, CLICK_EFFECT_SECONDS, {{"scaleX", scale * 1.2}, {"scaleY", scale * 1.2}, {"alpha", 0.2}},
                  {.onComplete = [weak = std::weak_ptr<rt::DisplayObject>(effect)] {
                       if (rt::NodePtr done = weak.lock()) done->removeFromParent();
                   }});
}

void MainApplication::onTick(const rt::RecordPtr& tick) {
    if (curActivity_) curActivity_->onTick(tick);
}

}  // namespace hospital
