// The cartoon player on a scripted video stream: its notices in order, the
// bar's fading, the thumb's seeking, full screen, and the time texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/Classes.h"
#include "game/ui/movie/VPlayerAndroid.h"
#include "movie_fixture.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"
#include "runtime/video/fake_video.h"

namespace hospital::test {
namespace {

using rt::VideoNotice;
using ui::movie::CtrlBar;
using ui::movie::VPlayer;
using ui::movie::VPlayerAndroid;

// Runs a VPlayerAndroid inside the "vplayer" clip of the real skin, against a scripted stream that
// records the calls it gets. A test asks for an episode, runs a frame so that the stream exists,
// then sends notices and checks the player's status, its bar and the recorded calls. Notices take
// effect on the next frame, which notify() runs itself. The events the player sends are gathered
// by type in one list, so a test can count them.
class PlayerTest : public MovieStageTest {
protected:
    // The classes are registered before the skin's clip is instantiated. The whole screen goes on
    // the stage, since taps are sent through the stage's input and must find the player's buttons
    // there.
    PlayerTest() {
        hospital::registerClasses();
        rt::assets().useForClasses();
        library.loadFile(cartoonSkin());
        auto screen = rt::nodeAs<rt::MovieClip>(library.instantiate("moviesView"));
        stage->addChild(screen);
        skin = screen->getChildByNameAs<rt::MovieClip>("vplayer");
        player = std::make_unique<VPlayerAndroid>(skin);
        for (const char* type : {VPlayer::COMPLETE, VPlayer::CTRL_BAR_SHOW, VPlayer::CTRL_BAR_HIDE,
                                 VPlayer::FULL_SCREEN, VPlayer::NORMAL_SCREEN})
            player->addEventListener(type, [this](rt::Event& e) { events.push_back(e.type()); });
    }
    // The player is destroyed before its skin and before the base fixture takes the video system
    // away.
    ~PlayerTest() override { player.reset(); }
    // An episode playing, its duration known.
    void playing(double duration = 600) {
        // The order matters: the first frame creates the stream, which stream() needs, and the
        // duration is set before BufferFull starts the playing.
        player->playVideo("https://cartoons.example/1.mp4");
        frames();
        stream().meta({duration, 1280, 720});
        notify(VideoNotice::BufferFull);
        // An ASSERT in a helper leaves the helper only; the calling test goes on after the failure
        // is recorded.
        ASSERT_EQ(player->status, VPlayerAndroid::STATUS_PLAYING);
    }
    int count(const std::string& type) const {
        int n = 0;
        for (const auto& e : events) n += e == type;
        return n;
    }

    rt::AssetLibrary library;  // the cartoon skin
    std::shared_ptr<rt::MovieClip> skin;
    std::unique_ptr<VPlayerAndroid> player;
    std::vector<std::string> events;
};

TEST_F(PlayerTest, AnEpisodeWaitsForTheStreamBuffersPlaysAndEndsWithOneCompletion) {
    ASSERT_TRUE(player->normalVideo) << "no plane here: a plain view";
    EXPECT_EQ(skin->getChildIndex(player->normalVideo.get()), 1);
    player->playVideo("https://cartoons.example/1.mp4");
    // Until a stream exists the address is kept waiting; the frame below connects the stream and
    // plays it exactly once.
    EXPECT_EQ(player->waitVideo(), "https://cartoons.example/1.mp4") << "before the stream exists";
    frames();
    ASSERT_TRUE(player->isReady());
    EXPECT_EQ(stream().calls, std::vector<std::string>{"play https://cartoons.example/1.mp4"});
    EXPECT_TRUE(player->loadingView->visible());
    // A width and height of 0 must not end up in the ratio; the player falls back to 1280 x 720.
    stream().meta({125.7, 0, 0});
    notify(VideoNotice::BufferFull);
    EXPECT_FALSE(player->loadingView->visible());
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_PLAYING);
    EXPECT_EQ(player->ctrlBar->playMc->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(player->videoRatio, 1280.0 / 720) << "no size in the metadata";
    // The text drops fractions, 62.8 to 01:02 and 125.7 to 02:05, while progress() works with the
    // exact values.
    stream().setTime(62.8);
    frames();
    EXPECT_EQ(player->ctrlBar->timeTxt->text(), "01:02/02:05");
    EXPECT_NEAR(player->ctrlBar->progress(), 62.8 / 125.7, 1e-9);
    notify(VideoNotice::Stopped);
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_STOPPED);
    EXPECT_EQ(player->ctrlBar->playMc->currentFrame(), 1);
    EXPECT_EQ(count(VPlayer::COMPLETE), 1);
    // 3725 s is 1 h 2 min 5 s. The elapsed time gets hours as well, although it is still only 62
    // s, so both halves have the same form.
    player->ctrlBar->setDuration(3725);
    EXPECT_EQ(player->ctrlBar->timeTxt->text(), "00:01:02/01:02:05") << "hours once the episode is long";

    tap(*player->ctrlBar->playMc);  // after the end: from the start
    EXPECT_EQ(stream().calls.back(), "seek 0");
    // Playing goes on only when the stream reports the seek, not right after asking for it.
    notify(VideoNotice::SeekStarted);
    EXPECT_EQ(stream().calls.back(), "resume");
}

TEST_F(PlayerTest, NoticesOfAClosedOrReplacedPlayingAreIgnored) {
    playing();
    // Kept so that a notice can be sent later in the name of the first playing, after a second one
    // has replaced it.
    int first = stream().generation();
    player->playVideo("https://cartoons.example/2.mp4");
    // The last two calls are "close" and then "play" for the new episode, so the old playing is
    // closed first.
    EXPECT_EQ(stream().calls.at(stream().calls.size() - 2), "close");
    notify(VideoNotice::Stopped, first);  // the first one's end, late
    EXPECT_EQ(count(VPlayer::COMPLETE), 0);
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_NOT_SET);

    // Closed while still starting, then the next episode: its real end is not swallowed.
    player->destroy();
    player->playVideo("https://cartoons.example/3.mp4");
    frames();
    notify(VideoNotice::BufferFull);
    notify(VideoNotice::Stopped);
    // Exactly one completion: the late end of episode 1 was dropped, and closing episode 2 early
    // left nothing behind that would drop the end of episode 3.
    EXPECT_EQ(count(VPlayer::COMPLETE), 1);
}

TEST_F(PlayerTest, ThePlayButtonGoesByThePlayersOwnStatus) {
    player->playVideo("https://cartoons.example/1.mp4");
    frames();
    tap(*player->ctrlBar->playMc);  // during the first buffering
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_PAUSED);
    EXPECT_EQ(stream().calls.back(), "pause");
    notify(VideoNotice::BufferFull);
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_PAUSED) << "the buffer does not start it";
    tap(*player->ctrlBar->playMc);
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_PLAYING);
    EXPECT_EQ(stream().calls.back(), "resume");

    // Leaving the app pauses the stream but does not count as the user's pause: the tap that
    // follows still pauses instead of resuming.
    player->onActive(false);
    EXPECT_EQ(stream().calls.back(), "pause");
    tap(*player->ctrlBar->playMc);  // paused by the user now
    // The number of calls is compared because the last call is "pause" either way; an extra one
    // would show only in the count.
    std::size_t calls = stream().calls.size();
    player->onActive(true);
    EXPECT_EQ(stream().calls.size(), calls) << "a paused episode stays paused on return";
}

TEST_F(PlayerTest, TheBarFadesOutFiveSecondsAfterTheLastMovementAndAPressOnlyBringsItBack) {
    playing();
    // 118 frames of 41 ms are 4838 ms, just short of five seconds; the four frames after them
    // bring it to 5002 ms.
    frames(24 * 5 - 2);
    EXPECT_EQ(player->uiStatus, VPlayerAndroid::UI_STATUS_NORMAL);
    frames(4);
    EXPECT_EQ(player->uiStatus, VPlayerAndroid::UI_STATUS_HIDE);
    EXPECT_EQ(count(VPlayer::CTRL_BAR_HIDE), 1);
    // With its children deaf to the mouse, the skin takes the next press itself, so it cannot
    // reach a button that has faded out.
    EXPECT_FALSE(skin->mouseChildren());
    // 13 frames are 533 ms, in which the fade runs to its end.
    frames(13);
    EXPECT_EQ(player->ctrlBar->bar->alpha(), 0);
    std::size_t calls = stream().calls.size();
    tap(*player->ctrlBar->playMc);  // reveals the bar, presses nothing
    EXPECT_EQ(player->uiStatus, VPlayerAndroid::UI_STATUS_NORMAL);
    EXPECT_EQ(stream().calls.size(), calls);
    EXPECT_EQ(player->status, VPlayerAndroid::STATUS_PLAYING);

    frames(24 * 6);
    ASSERT_EQ(player->uiStatus, VPlayerAndroid::UI_STATUS_HIDE);
    notify(VideoNotice::Paused);  // a pause brings it back at once
    EXPECT_EQ(player->uiStatus, VPlayerAndroid::UI_STATUS_NORMAL);
}

TEST_F(PlayerTest, DraggingTheThumbPausesAndSeeksThereAndWithoutADurationSeeksNothing) {
    playing(600);
    auto& bar = *player->ctrlBar;
    rt::Point from = bar.thumb->localToGlobal({0, 0});
    input.down(from.x, from.y);
    frames();
    EXPECT_EQ(stream().calls.back(), "pause");
    notify(VideoNotice::Paused);  // the time display stops following the stream
    // Half of the thumb's travel on a 600 s episode is 300 s, the value expected in the seek.
    double half = (bar.thumbMax - bar.thumbMin) / 2;
    input.move(from.x + half, from.y);
    frames();
    // The seek is sent on release; while the thumb moves the stream just stays paused.
    input.up(from.x + half, from.y);
    frames();
    EXPECT_EQ(stream().calls.back(), "seek 300");
    notify(VideoNotice::SeekStarted);
    EXPECT_EQ(stream().calls.back(), "resume");

    // An episode whose length is not known: progress stays 0 and a drag only lets it go on.
    player->playVideo("https://cartoons.example/live.mp4");
    frames();
    notify(VideoNotice::BufferFull);
    stream().setTime(40);
    frames();
    EXPECT_EQ(bar.progress(), 0);
    // With a duration of 0 a plain division would put the thumb at infinity or at no number, and
    // it could not be dragged back from there.
    EXPECT_TRUE(std::isfinite(bar.thumb->x()));
    EXPECT_EQ(bar.thumb->x(), bar.thumbMin);
    from = bar.thumb->localToGlobal({0, 0});
    input.down(from.x, from.y);
    frames();
    notify(VideoNotice::Paused);
    input.move(from.x + 200, from.y);
    frames();
    input.up(from.x + 200, from.y);
    frames();
    EXPECT_EQ(stream().calls.back(), "resume");
}

TEST_F(PlayerTest, FullScreenLetterboxesThePictureAndTogglingBackRestoresEveryPlace) {
    stage->resize(2400, 1080);
    skin->setPosition(100, 60);
    skin->setScale(0.9);
    player->layout(0.9);
    // Saved before the switch, because full screen overwrites the places that toggling back has to
    // restore.
    rt::Rect normal = player->videoRect;
    double barY = player->ctrlBar->bar->y();
    tap(*player->ctrlBar->btnFullScreen);
    EXPECT_EQ(count(VPlayer::FULL_SCREEN), 1);
    // At the full height of 1080 a 16:9 picture is 1920 wide, which leaves (2400 - 1920) / 2 = 240
    // on each side.
    EXPECT_EQ(player->videoRect, (rt::Rect{240, 0, 1920, 1080}));
    // Full screen scales the bar by 2400 / 1920 = 1.25, not by the 0.9 of the normal layout, and
    // sets it 157 scaled units above the bottom edge: 883.75.
    EXPECT_DOUBLE_EQ(player->ctrlBar->bar->y(), 1080 - 157 * 1.25);
    EXPECT_EQ(skin->x(), 0);
    EXPECT_EQ(player->vpBg->alpha(), 0);
    EXPECT_DOUBLE_EQ(player->ctrlBar->baseScale, 1.25);
    // The button's place is read again, since the bar has moved and grown.
    rt::Point back = player->ctrlBar->btnFullScreen->localToGlobal({0, 0});
    input.down(back.x, back.y);
    frames();
    input.up(back.x, back.y);
    frames();
    EXPECT_EQ(count(VPlayer::NORMAL_SCREEN), 1);
    EXPECT_EQ(player->videoRect, normal);
    EXPECT_EQ(skin->x(), 100);
    EXPECT_DOUBLE_EQ(skin->scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(player->ctrlBar->bar->y(), barY);
    EXPECT_EQ(player->vpBg->alpha(), 1);
}

TEST(CtrlBarTimeText, WholeSecondsWithTwoDigitsAndHoursOnceAnEpisodeIsLong) {
    struct Case {
        double seconds;
        bool hours;
        const char* text;
    };
    // 125.7 is cut to 2 min 5 s and 59.99 stays at 59, so nothing is rounded up. 3725 gets hours
    // without the flag, and the flag forces them even at 0. Negative values and NAN count as 0;
    // NAN has to be caught before any conversion, as turning it into an integer is undefined.
    for (const Case& c :
         {Case{125.7, false, "02:05"}, Case{0, false, "00:00"}, Case{3725, false, "01:02:05"},
          Case{0, true, "00:00:00"}, Case{59.99, false, "00:59"}, Case{-4, false, "00:00"}, Case{NAN, false, "00:00"}})
        EXPECT_EQ(CtrlBar::timeText(c.seconds, c.hours), c.text) << c.seconds;
}

}  // namespace
}  // namespace hospital::test
