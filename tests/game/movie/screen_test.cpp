// The cartoon player screen and its thumbnail strip: the phone and pad
// layouts, the next episode after an end, the strip's taps, the back button
// and the bar's and full screen's effects on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/movie/MovieList.h"
#include "game/ui/movie/MoviePlay.h"
#include "game/ui/movie/MovieSkin.h"
#include "game/ui/movie/ThumbEvent.h"
#include "game/ui/movie/ThumbsList.h"
#include "movie_fixture.h"
#include "runtime/display/text_field.h"

namespace hospital::test {
namespace {

using controller::MoviesController;
using rt::VideoNotice;
using ui::movie::MoviePlay;
using ui::movie::ThumbsList;
using ui::movie::VPlayerAndroid;

// A strip clip of `n` thumbnails of exactly 407 x 285, over a background.
std::shared_ptr<rt::MovieClip> stripClip(int n) {
    // Checks the strip alone on a clip built by hand, where sizes are exact, and then the whole
    // screen loaded from the game's skin. The screen tests go through open(), which loads, shows
    // the feature, starts an episode and runs the frame that connects its stream. From there
    // notices and taps lead to a new episode, and the tests compare the stream's calls, the marked
    // thumbnail and the places of the parts. Stage sizes passed to the fixture's constructor
    // choose between phone and pad layout.
    auto clip = std::make_shared<rt::MovieClip>();
    auto back = std::make_shared<rt::Shape>();
    back->setName("listBg");
    back->graphics().beginFill(0x222222);
    back->graphics().drawRect(0, 0, 1920, 300);
    clip->addChild(back);
    for (int k = 1; k <= n; ++k) {
        auto thumb = std::make_shared<rt::MovieClip>();
        thumb->setName("item" + std::to_string(k));
        auto bg = std::make_shared<rt::MovieClip>();
        bg->setName("bg");
        // The two frames are the unmarked and the marked state; stop() holds the clip at the first
        // until the strip changes it.
        bg->setTotalFrames(2);
        bg->stop();
        thumb->addChild(bg);
        auto face = std::make_shared<rt::Shape>();
        // The background clip draws nothing, so this shape alone gives the thumbnail its size.
        face->graphics().beginFill(0xFFFFFF);
        face->graphics().drawRect(0, 0, 407, 285);
        thumb->addChild(face);
        clip->addChild(thumb);
    }
    return clip;
}

TEST(ThumbsListLayout, PadsRunAlongTheBottomAndPhonesDownTheSideCentredWhenShort) {
    // The points are the expected places of the strip and of its first two thumbnails; two are
    // enough to check the start and the spacing. On a pad the step is 407 + 27 = 434, on a phone
    // 285 + 27 = 312, both times the scale.
    struct Case {
        const char* what;
        double w, h;
        bool pad;
        int n;
        rt::Point strip, first, second;
        double minVal;
    };
    const double s = 1.25;
    const std::vector<Case> cases = {
        // 3 x 407 + 2 x 27 = 1275 < 1920: centred, nothing to scroll.
        {"pad, short", 1920, 1440, true, 3, {0, 1140}, {322.5, 8}, {756.5, 8}, 0},
        // 8 thumbnails: 3445 long, from 27 on; the layer is as wide as they are.
        {"pad, long", 1920, 1440, true, 8, {0, 1140}, {27, 8}, {461, 8}, -(3445 + 60 - 1920)},
        // 3 x 285 + 2 x 27 = 909 < 1080: centred.
        {"phone, short", 1920, 1080, false, 3, {1460, 0}, {26, 85.5}, {26, 397.5}, 0},
        // 1080 - 909 - 60 < 0 still, one more spills: 4 x 285 + 3 x 27 = 1221.
        {"phone, long", 1920, 1080, false, 4, {1460, 0}, {26, 27}, {26, 339}, -(1221 + 60 - 1080)},
        // Just fitting: the range is 0 once the length and 60 do not pass the side.
        {"phone, fits", 1920, 1400, false, 4, {1460, 0}, {26, 89.5}, {26, 401.5}, 0},
        {"phone at 1.25",
         2400,
         1080,
         false,
         4,
         {2400 - 460 * s, 0},
         {26 * s, 27 * s},
         {26 * s, 339 * s},
         -(1221 * s + 60 * s - 1080)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = stripClip(c.n);
        ThumbsList strip(clip, episodes(c.n));
        // The scale comes from the width alone, so a taller stage gets a longer strip but no
        // larger thumbnails.
        const double scale = c.w / 1920;
        strip.layout(c.w, c.h, scale, c.pad);
        // A pad's strip sits 300 scaled units above the bottom, 1440 - 300 = 1140; a phone's sits
        // 460 from the right edge, 1920 - 460 = 1460.
        EXPECT_DOUBLE_EQ(clip->x(), c.strip.x);
        EXPECT_DOUBLE_EQ(clip->y(), c.strip.y);
        EXPECT_NEAR(strip.thumbs()[0]->x(), c.first.x, 1e-9);
        EXPECT_NEAR(strip.thumbs()[0]->y(), c.first.y, 1e-9);
        EXPECT_NEAR(strip.thumbs()[1]->x(), c.second.x, 1e-9);
        EXPECT_NEAR(strip.thumbs()[1]->y(), c.second.y, 1e-9);
        EXPECT_DOUBLE_EQ(strip.thumbs()[0]->scaleX(), scale);
        ASSERT_TRUE(strip.scroller());
        // The scroller runs from minVal to 0, so a strip that fits has a range of nothing rather
        // than a positive minimum.
        EXPECT_NEAR(strip.scroller()->minVal, std::min(0.0, c.minVal), 1e-9);
        EXPECT_EQ(strip.scroller()->maxVal, 0);
        // The background is stretched along the strip and scaled across it: the full width on a
        // pad, the full height on a phone.
        rt::NodePtr bg = clip->getChildByName("listBg");
        if (c.pad) {
            EXPECT_DOUBLE_EQ(bg->width(), c.w);
            EXPECT_DOUBLE_EQ(bg->height(), 300 * scale);
        } else {
            EXPECT_DOUBLE_EQ(bg->scaleX(), scale);
            EXPECT_DOUBLE_EQ(bg->height(), c.h);
        }
    }
}

TEST(ThumbsListTaps, ATapIsAtMostFiftyApartAndOnlyAnEpisodeNotPlayingIsClicked) {
    rt::TraceCapture trace;
    auto clip = stripClip(4);
    ThumbsList strip(clip, episodes(3));  // thumbnail 4 has no episode
    // As a pad strip it lies at y 1140, yet the touches below use y 100: the handler takes points
    // in the strip's own coordinates.
    strip.layout(1920, 1440, 1, true);
    std::vector<int> clicked;
    strip.addEventListener(ui::movie::ThumbEvent::THUMB_CLICKED,
                           [&](rt::Event& e) { clicked.push_back(static_cast<ui::movie::ThumbEvent&>(e).thumbId); });
    const double x2 = strip.thumbs()[1]->x() + 200;  // inside thumbnail 2, 100 px down
    struct Case {
        rt::Point press, release;
        std::vector<int> clicked;
    };
    // Marks episode 1 as playing, which makes the first thumbnail the one whose tap must do
    // nothing.
    strip.setPlayed(1);
    // The distances are 50, about 50.8 (900 + 1681 = 2581) and 51. Exactly 50 still counts as a
    // tap here, unlike in the episode list, where it is already a drag.
    for (const Case& c :
         {Case{{x2, 100}, {x2 + 50, 100}, {2}}, Case{{x2, 100}, {x2 + 30, 141}, {}}, Case{{x2, 100}, {x2, 151}, {}}}) {
        clicked.clear();
        strip.handleSlideTouch(c.press, c.release);
        EXPECT_EQ(clicked, c.clicked);
    }
    clicked.clear();
    strip.handleSlideTouch({strip.thumbs()[0]->x() + 10, 100}, {strip.thumbs()[0]->x() + 10, 100});
    EXPECT_TRUE(clicked.empty()) << "the episode playing";
    strip.handleSlideTouch({strip.thumbs()[3]->x() + 10, 100}, {strip.thumbs()[3]->x() + 10, 100});
    EXPECT_TRUE(clicked.empty()) << "a thumbnail without an episode";
    // The tap did reach thumbnail 4, so it was the missing episode that stopped the click.
    EXPECT_TRUE(trace.contains("click item item4"));
    EXPECT_EQ(ui::movie::frameOf(strip.thumbs()[0]), 1);
}

TEST(ThumbEventCopy, KeepsItsTypeNumberAndFlags) {
    ui::movie::ThumbEvent event(ui::movie::ThumbEvent::THUMB_CLICKED, 4, true, false);
    auto copy = event.clone();
    // The cast fails if clone() makes a plain event, which would lose the thumbnail's number for
    // later listeners.
    auto* thumb = dynamic_cast<ui::movie::ThumbEvent*>(copy.get());
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->type(), "thumb clicked");
    EXPECT_EQ(thumb->thumbId, 4);
    EXPECT_TRUE(thumb->bubbles());
    // rfind() with position 0 can match only at the very start, so this checks the prefix and
    // leaves the rest of the text open.
    EXPECT_EQ(event.toString().rfind("[ThumbEvent", 0), 0u) << event.toString();
}

// The whole feature loaded from the game's skin, on a stage of the given size.
class ScreenTest : public MovieStageTest {
protected:
    // The stage has its size before the feature exists, so the layout is chosen once, for the
    // final size.
    explicit ScreenTest(int w = 1920, int h = 1080) : MovieStageTest(w, h) { stage->addChild(container); }
    // The feature is destroyed while its container and stage are still there to be cleared.
    ~ScreenTest() override { feature.reset(); }

    // n counts episodes from 1. If the feature does not become ready, the ASSERT leaves only this
    // helper, and the test goes on without a screen.
    void open(int episodeCount, int n) {
        feature->load(cartoonSkin(), container, episodes(episodeCount), setting("on", ""));
        frames();
        ASSERT_TRUE(feature->isReady());
        feature->show();
        feature->playVideo(n);
        frames();  // the stream connects
    }
    MoviePlay& screen() { return feature->player(); }
    VPlayerAndroid& player() { return *screen().vplayer(); }
    ThumbsList& strip() { return *screen().thumbsList(); }
    // Gives the number of the marked thumbnail counted from 1, or 0 if there is none, and fails
    // the test when a second one is marked.
    int marked() {
        int playing = 0;
        for (std::size_t i = 0; i < strip().thumbs().size(); ++i)
            if (ui::movie::frameOf(strip().thumbs()[i]->getChildByName("bg")) == 2) {
                EXPECT_EQ(playing, 0) << "one thumbnail marked";
                playing = static_cast<int>(i) + 1;
            }
        return playing;
    }
    rt::NodePtr backButton() { return screen().view()->getChildByName("btnBack"); }

    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::unique_ptr<MoviesController> feature = std::make_unique<MoviesController>();
};

TEST_F(ScreenTest, AnEpisodeThatEndsIsFollowedByTheNextUntilTheLast) {
    open(5, 3);
    EXPECT_EQ(stream().calls, std::vector<std::string>{"play https://cartoons.example/en/3.mp4"});
    EXPECT_EQ(marked(), 3);
    notify(VideoNotice::BufferFull);
    ASSERT_EQ(player().status, VPlayerAndroid::STATUS_PLAYING);
    notify(VideoNotice::Stopped);
    EXPECT_EQ(stream().calls.back(), "play https://cartoons.example/en/4.mp4");
    // The fourth episode has index 3; the end of the third moved both the stream and the mark on
    // without any tap.
    EXPECT_EQ(screen().curIndex(), 3);
    EXPECT_EQ(marked(), 4);
    // The new playing starts without a full buffer, so it needs its own BufferFull before its end
    // is reported.
    notify(VideoNotice::BufferFull);
    notify(VideoNotice::Stopped);
    EXPECT_EQ(stream().calls.back(), "play https://cartoons.example/en/5.mp4");
    notify(VideoNotice::BufferFull);
    // The count is taken after the last start, since an unwanted replay would only add a call.
    const std::size_t calls = stream().calls.size();
    notify(VideoNotice::Stopped);
    EXPECT_EQ(stream().calls.size(), calls) << "nothing after the last episode";
    EXPECT_EQ(player().status, VPlayerAndroid::STATUS_STOPPED);
    EXPECT_EQ(ui::movie::frameOf(player().ctrlBar->playMc), 1) << "the play symbol";
}

TEST_F(ScreenTest, TheMarkedThumbnailSlidesToTheMiddleWithinTheStripsRange) {
    open(15, 8);
    // 10 frames of 41 ms, enough for the slide towards the marked thumbnail to finish.
    seconds(0.4);
    shot("player-phone");
    const auto& thumb = strip().thumbs()[7];
    // The strip starts at the top of a phone's screen, so the layer's offset, the thumbnail's
    // place in it and half its height add up to a height on the stage, whose middle is 1080 / 2 =
    // 540.
    const double middle = strip().inner()->y() + thumb->y() + thumb->height() / 2;
    EXPECT_NEAR(middle, 540, 1e-6) << "phone: down the side";
    // Centring the first thumbnail would pull the layer below 0 and leave a gap above it; centring
    // the last would do the same at the other end.
    strip().setPlayed(1);
    seconds(0.4);
    EXPECT_EQ(strip().inner()->y(), 0) << "held at the start";
    strip().setPlayed(15);
    seconds(0.4);
    EXPECT_DOUBLE_EQ(strip().inner()->y(), strip().scroller()->minVal) << "held at the end";
}

TEST_F(ScreenTest, TappingAnotherThumbnailPlaysItAndTheOnePlayingOrOneWithoutAnEpisodeNothing) {
    open(5, 1);
    const auto& thumbs = strip().thumbs();
    // The skin has 15 thumbnails whatever the number of episodes, so with five episodes the later
    // ones stay without a time and without an action.
    ASSERT_EQ(thumbs.size(), 15u) << "the skin's strip";
    EXPECT_EQ(thumbs[2]->getChildByNameAs<rt::TextField>("timeTxt")->text(), "03:00");
    EXPECT_EQ(thumbs[6]->getChildByNameAs<rt::TextField>("timeTxt")->text(), "") << "no episode 7";
    tapMiddle(*thumbs[0]);
    // One call is the "play" from open(); tapping the current episode must not restart it.
    EXPECT_EQ(stream().calls.size(), 1u) << "the episode playing";
    tapMiddle(*thumbs[1]);
    EXPECT_EQ(stream().calls.back(), "play https://cartoons.example/en/2.mp4");
    EXPECT_EQ(marked(), 2);
    strip().setPlayed(2);
    // Thumbnail 7 lies below the screen: bring it into view first.
    strip().scroller()->slideTo(300 - thumbs[6]->y());
    seconds(0.4);
    const std::size_t calls = stream().calls.size();
    tapMiddle(*thumbs[6]);
    EXPECT_EQ(stream().calls.size(), calls);
    // The log proves that the tap landed on thumbnail 7, so the unchanged call count is not due to
    // a miss.
    EXPECT_TRUE(trace.contains("click item item7"));
}

TEST_F(ScreenTest, ThePhoneLayoutPutsThePlayerLeftAndTheBackgroundShowsEverywhereButThePicture) {
    open(5, 1);
    EXPECT_FALSE(screen().isPad());
    const auto& view = player().view;
    EXPECT_DOUBLE_EQ(view->scaleX(), 1);
    EXPECT_DOUBLE_EQ(view->x(), 52);
    EXPECT_DOUBLE_EQ(view->y(), 201);
    // The picture lies 44 to the right of and 50 below the player's corner: 52 + 44 = 96 and 201 +
    // 50 = 251.
    EXPECT_EQ(player().videoRect, (rt::Rect{96, 251, 1280, 720}));
    EXPECT_EQ(screen().pictureRect(), player().videoRect);
    EXPECT_DOUBLE_EQ(backButton()->x(), 98);
    rt::NodePtr mask = screen().view()->getChildByName("maskShape");
    ASSERT_TRUE(mask);
    EXPECT_EQ(screen().view()->getChildByName("bg")->mask(), mask);
    // Bounds give just the outer edge of the mask, which must span the whole stage; they say
    // nothing about the part left out for the picture.
    const rt::Rect covered = mask->getBounds(mask.get());
    EXPECT_EQ(covered.x, 0);
    EXPECT_EQ(covered.y, 0);
    EXPECT_EQ(covered.width, 1920);
    EXPECT_GE(covered.height, 1080);
}

TEST_F(ScreenTest, AtTheEndOfAPhonesPlayingTheBackButtonStaysWhenTheBarFades) {
    open(5, 1);
    notify(VideoNotice::BufferFull);
    // 135 frames of 41 ms are 5535 ms, past the five seconds after which the bar hides.
    seconds(5.6);
    ASSERT_EQ(player().uiStatus, VPlayerAndroid::UI_STATUS_HIDE);
    EXPECT_TRUE(backButton()->visible());
}

TEST_F(ScreenTest, FullScreenHidesTheStripAndBackgroundAndTheBackButtonLeavesThePlayer) {
    open(5, 2);
    notify(VideoNotice::BufferFull);
    EXPECT_TRUE(muted());
    tap(*player().ctrlBar->btnFullScreen);
    shot("player-full");
    EXPECT_FALSE(screen().view()->getChildByName("movieList")->visible());
    EXPECT_FALSE(screen().view()->getChildByName("bg")->visible());
    // tap() works out the button's place anew, which is needed because full screen has moved the
    // bar.
    tap(*player().ctrlBar->btnFullScreen);
    EXPECT_TRUE(screen().view()->getChildByName("movieList")->visible());
    EXPECT_TRUE(screen().view()->getChildByName("bg")->visible());

    // The activation goes through the stage, so this also checks that the screen listens while it
    // is open and passes it on to the player.
    stage->activation(false);
    EXPECT_EQ(stream().calls.back(), "pause");
    stage->activation(true);
    EXPECT_EQ(stream().calls.back(), "resume");

    tap(*backButton());
    EXPECT_FALSE(screen().isShown());
    EXPECT_TRUE(feature->list().isShown());
    EXPECT_EQ(stream().calls.back(), "close");
    EXPECT_FALSE(muted()) << "the list is heard again";
    // If the screen still listened after closing, the last call would now be "pause".
    stage->activation(false);
    EXPECT_EQ(stream().calls.back(), "close") << "no longer told of activation";
}

class PadScreenTest : public ScreenTest {
protected:
    // At 4:3 the stage is tall enough for the strip to run below the player, which makes it a pad.
    PadScreenTest() : ScreenTest(2048, 1536) {}
};

TEST_F(PadScreenTest, APadCentresThePlayerAboveTheStripAndTheBackButtonFollowsTheBar) {
    open(5, 1);
    ASSERT_TRUE(screen().isPad());
    // The strip's side takes 350 * s, about 373, and the player fills what is left: p = (1536 -
    // 373.3) / 820, about 1.418. The player is then about 1942 wide, which leaves roughly 53 on
    // each side of 2048.
    const double s = 2048.0 / 1920, p = (1536 - 350 * s) / 820;
    const auto& view = player().view;
    EXPECT_DOUBLE_EQ(view->scaleX(), p);
    EXPECT_DOUBLE_EQ(view->x(), (2048 - 1370 * p) / 2);
    EXPECT_DOUBLE_EQ(view->y(), 25 * p);
    EXPECT_DOUBLE_EQ(screen().view()->getChildByName("movieList")->y(), 1536 - 300 * s);
    EXPECT_DOUBLE_EQ(strip().thumbs()[0]->x(), 27 * s) << "15 thumbnails are longer than the stage";

    seconds(0.4);
    shot("player-pad");
    notify(VideoNotice::BufferFull);
    seconds(5.6);
    ASSERT_EQ(player().uiStatus, VPlayerAndroid::UI_STATUS_HIDE);
    // On a pad the back button hides and returns together with the bar; on a phone it stays.
    EXPECT_FALSE(backButton()->visible());
    // While the bar is hidden, a press anywhere on the player brings it back, so the middle of the
    // view will do.
    tapMiddle(*player().view);
    EXPECT_EQ(player().uiStatus, VPlayerAndroid::UI_STATUS_NORMAL);
    EXPECT_TRUE(backButton()->visible());
}

class WidePhoneScreenTest : public ScreenTest {
protected:
    // Wider than 16:9, so the scale of 2400 / 1920 = 1.25 makes the 1080 design units 1350 high,
    // more than the stage has.
    WidePhoneScreenTest() : ScreenTest(2400, 1080) {}
};

TEST_F(WidePhoneScreenTest, AWideStageIsAPhone) {
    open(5, 1);
    seconds(0.4);
    shot("player-wide");
    EXPECT_FALSE(screen().isPad());
    const double s = 1.25;
    EXPECT_DOUBLE_EQ(player().view->x(), 52 * s);
    // The surplus height is split evenly, (1080 - 1350) / 2 = -135, and the player's 201 * 1.25 =
    // 251.25 is added, which gives 116.25.
    EXPECT_DOUBLE_EQ(player().view->y(), (1080 - 1080 * s) / 2 + 201 * s);
    EXPECT_DOUBLE_EQ(screen().view()->getChildByName("movieList")->x(), 2400 - 460 * s);
}

}  // namespace
}  // namespace hospital::test
