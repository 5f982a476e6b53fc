/*
 * Plays the intro timeline once, then waits for the play button and hands over to the game with a
 * bubbling event. Construction holds the timeline at frame 1, onStart() sets it running, and the
 * script on the last frame stops it and wires the button. While on the stage the scene follows
 * screen changes through a listener, which onStop() and the destructor both take off.
 */
#include "game/ui/StartScene.h"

#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/GDTController.h"
#include "game/controller/MoviesController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/CrossPromo.h"
#include "runtime/display/pointer.h"

namespace hospital::ui {

using controller::GDTController;
using controller::MoviesController;
using controller::ScreenSolution;
using controller::sound::SoundCtrller;

namespace {

// Where the cartoon-video button stands, from the viewport's top-left corner.
constexpr rt::Point MOVIE_BUTTON_OFFSET{120, 250};

}  // namespace

// Covers a scene destroyed without onStop(), whose listener would otherwise stay registered.
StartScene::~StartScene() { stopLayout(); }

void StartScene::onConstructed() {
    // Holds frame 1, which onStart() takes as the sign that the intro has not run yet.
    stop();
    // Placed from the start once the screen is known, so that its art can be drawn ahead.
    if (ScreenSolution::getInstance().curH() > 0) layout();
    addFrameScript(totalFrames(), [this] { onIntroEnd(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &StartScene::onAddedToStage));
}

void StartScene::onAddedToStage(rt::Event&) {
    ScreenSolution::getInstance().addListener(rt::bind(this, &StartScene::layout));
    layout();
}

// Scales by height alone and splits the leftover width evenly. With a design of 2048 by 1536 on a
// screen of 1366 by 768 the scale is 0.5 and x is (1366 - 1024) / 2 = 171. On a screen 900 wide x
// is -62, so both sides are cropped alike.
void StartScene::layout(const rt::RecordPtr&) {
    const ScreenSolution& screen = ScreenSolution::getInstance();
    const double scale = screen.curH() / screen.sh();
    setScale(scale);
    setPosition((screen.curW() - screen.sw() * scale) / 2, 0);
}

void StartScene::onStart(const rt::RecordPtr& data) {
    ClipActivity::onStart(data);
    // A start that finds the timeline past frame 1 doesn't replay the intro.
    if (currentFrame() == 1) play();
    MoviesController& movies = MoviesController::getInstance();
    if (rt::NodePtr movie = getChildByName("btnMovie")) {
        movies.bindVideoBtn(movie);
        // The viewport is measured in this scene's coordinates, so the button keeps to the visible
        // corner even where the scene's sides are cropped.
        const rt::Rect viewport = ScreenSolution::getInstance().getViewport(*this);
        movie->setPosition(viewport.x + MOVIE_BUTTON_OFFSET.x, viewport.y + MOVIE_BUTTON_OFFSET.y);
    }
    movies.showNewVideoMessage();
    SoundCtrller& sound = SoundCtrller::getInstance();
    sound.showMusic(MUSIC);
    sound.showFx(AMBULANCE);
}

void StartScene::onIntroEnd() {
    stop();
    if (auto play = getChildByNameAs<rt::DisplayObjectContainer>("btnPlay")) {
        play->setMouseChildren(false);  // the button breathes: its drawn parts change from frame to frame
        MouseTouch::addEventListener(*play, rt::MouseEvent::CLICK, rt::bind(this, &StartScene::onPlay));
    }
}

// Undoes the video-button work of onStart(), then removes its own click listener so that a second
// press can't raise the event again. The event goes out last, because a listener may take the
// scene down.
void StartScene::onPlay(rt::Event&) {
    MoviesController& movies = MoviesController::getInstance();
    movies.stopShowNewVideo();
    movies.unbindVideoBtn();
    GDTController& adverts = GDTController::getInstance();
    adverts.showInterstitial();
    adverts.startTick();
    SoundCtrller::getInstance().showFx(PLAY);
    LogApp::getInstance().logEvent("开始按钮");
    if (rt::NodePtr play = getChildByName("btnPlay"))
        MouseTouch::removeEventListener(*play, rt::MouseEvent::CLICK, rt::bind(this, &StartScene::onPlay));
    CrossPromo::getInstance()->setAsGame(true);
    rt::Event complete(START_COMPLETE, true);
    dispatchEvent(complete);
}

// The ambulance sound is stopped here, while the music is left running.
void StartScene::onStop() {
    ClipActivity::onStop();
    SoundCtrller::getInstance().stopFx(AMBULANCE);
    stopLayout();
}

void StartScene::stopLayout() { ScreenSolution::getInstance().removeListener(rt::bind(this, &StartScene::layout)); }

}  // namespace hospital::ui
