// The cartoon feature: the start screen's calls before and after loading,
// the record "nubi_movie_hint" and the new-episode popup, opening and closing
// over the container, the list's pages and its taps, and a skin that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/movie/MovieList.h"
#include "game/ui/movie/MoviePlay.h"
#include "game/ui/movie/MovieSkin.h"
#include "game/ui/movie/NewVideoHint.h"
#include "movie_fixture.h"
#include "runtime/display/text_field.h"

namespace hospital::test {
namespace {

using controller::MoviesController;
using Orientation = rt::Stage::Orientation;

// Drives one MoviesController through the calls a start screen makes, on a stage that holds a
// container with two children and a separate button. The fixture's load() hands over skin,
// container, episodes and settings and then runs one frame, on which loading succeeds or fails.
// The tests then tap nodes or call show() and hide(), and read back the container, the stage's
// orientation, the sound and the stored record. The record store belongs to the test, not to the
// controller, so replacing the controller plays the part of a new launch.
class CartoonTest : public MovieStageTest {
protected:
    // The container starts with exactly two children, one visible and one hidden. Tests rely on
    // both facts: a count of 2 means that nothing was added, and the hidden panel shows whether
    // closing restores the old visibility or simply shows everything.
    CartoonTest() {
        stage->addChild(container);
        game->setName("game");
        panel->setName("panel");
        panel->setVisible(false);
        container->addChild(game);
        container->addChild(panel);
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 100, 100);
        stage->addChild(button);
    }
    // The controller goes first, while the container, the button and the base fixture's stage,
    // timers and video system still exist.
    ~CartoonTest() override { feature.reset(); }

    void load(int count = 15, rt::Json settings = setting("on", "7"), const std::string& skin = cartoonSkin()) {
        feature->load(skin, container, episodes(count), std::move(settings));
        frames();
    }
    // The start screen at its start: the button bound, the popup allowed.
    void startScreen() {
        feature->bindVideoBtn(button);
        feature->showNewVideoMessage();
    }
    // The two markers keep a missing record apart from a record without the field, so a failed
    // comparison tells which of the two happened.
    std::string recorded() {
        auto record = rt::records().load(MoviesController::RECORD);
        return record ? record->value(MoviesController::RECORD_FIELD, "<none>") : "<no record>";
    }
    ui::movie::MovieList& list() { return feature->list(); }
    // Gives null when the node at the end of the path is missing or is no container; text()
    // accepts that null, a direct dereference does not.
    std::shared_ptr<rt::DisplayObjectContainer> part(std::initializer_list<const char*> path) {
        return rt::nodeAs<rt::DisplayObjectContainer>(ui::movie::childAt(list().view().get(), path));
    }
    std::string text(const rt::NodePtr& node, const char* field = "txt") {
        auto c = rt::nodeAs<rt::DisplayObjectContainer>(node);
        auto t = c ? c->getChildByNameAs<rt::TextField>(field) : nullptr;
        return t ? t->text() : "<none>";
    }

    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> game = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
    // Held by pointer so that a test can swap in a fresh controller while the stage, the button
    // and the records stay as they were.
    std::unique_ptr<MoviesController> feature = std::make_unique<MoviesController>();
};

TEST_F(CartoonTest, WithoutLoadTheButtonIsHiddenAndNothingShows) {
    feature->unbindVideoBtn();  // nothing bound: nothing happens
    startScreen();
    EXPECT_FALSE(button->visible());
    button->setVisible(true);  // were it shown, its click would open nothing yet
    tap(*button);
    // The log line proves that the tap reached the click handler, so the closed feature below is
    // the controller's decision and not a missed tap.
    EXPECT_TRUE(trace.contains("[LOG]点击动画片按钮"));
    EXPECT_FALSE(feature->isShown());
    EXPECT_TRUE(container->contains(game.get()) && game->visible());
    EXPECT_EQ(container->numChildren(), 2) << "no popup, no list";
    feature->stopShowNewVideo();
    feature->unbindVideoBtn();
    // The first click's line is still in the trace and would hide the result of the second tap.
    trace.clear();
    tap(*button);
    EXPECT_FALSE(trace.contains("[LOG]")) << "the click handler is gone";
    EXPECT_EQ(recorded(), "<no record>");
}

TEST_F(CartoonTest, TheNewEpisodeIsAnnouncedOnceAcrossLaunches) {
    startScreen();
    // Calls the controller directly instead of the fixture's load(), because the checks before
    // frames() need the moment between the request and the frame that completes it.
    feature->load(cartoonSkin(), container, episodes(15), setting("on", "7"));
    EXPECT_EQ(recorded(), "") << "the record is made at once, empty";
    EXPECT_FALSE(feature->isReady());
    frames();
    ASSERT_TRUE(feature->isReady());
    EXPECT_TRUE(trace.contains("res loaded"));
    EXPECT_TRUE(button->visible());
    EXPECT_TRUE(feature->hint().isShown());
    // Showing the popup is what stores the episode; no tap on it is needed for it to count as
    // announced.
    EXPECT_EQ(recorded(), "7");
    EXPECT_LT(feature->hint().view()->scaleX(), 0.5) << "it grows in";
    // 0.7 s becomes int(16.8) + 1 = 17 frames of 41 ms, or 697 ms of virtual time, by which the
    // popup has reached full size.
    seconds(0.7);
    EXPECT_DOUBLE_EQ(feature->hint().view()->scaleX(), 1);
    shot("popup");
    tap(*feature->hint().view()->getChildByName("btnClose"));
    EXPECT_FALSE(feature->hint().isShown());
    EXPECT_FALSE(feature->isShown()) << "the close button only closes";

    // The next launch with the same newest episode: no popup.
    feature = std::make_unique<MoviesController>();
    startScreen();
    load(15, setting("on", "7"));
    // The new controller has the value from the store the previous one wrote to. It equals the
    // newest episode in the settings, which keeps the popup away although the start screen allowed
    // it.
    EXPECT_EQ(feature->lastVideoId(), "7");
    EXPECT_FALSE(feature->hint().isShown());
}

TEST_F(CartoonTest, OpeningThroughTheButtonCountsAsSeenAndClosingGivesEverythingBack) {
    // The popup is not allowed here, so the "8" found in the record later can only come from
    // opening the feature.
    load(15, setting("on", "8"));
    // Binding after loading must show the button at once, since no frame runs before the tap.
    feature->bindVideoBtn(button);
    stage->setOrientation(Orientation::Default);
    tap(*button);
    ASSERT_TRUE(feature->isShown());
    EXPECT_TRUE(list().isShown());
    EXPECT_EQ(recorded(), "8");
    EXPECT_TRUE(muted());
    EXPECT_EQ(stage->orientation(), Orientation::RotatedRight);
    EXPECT_FALSE(game->visible());

    // Asks for the popup while the list is open: opening has already stored "8", so nothing is
    // left to announce.
    feature->showNewVideoMessage();
    EXPECT_FALSE(feature->hint().isShown()) << "already seen";

    // Goes through the list's own back button rather than hide(), so the way from the screen back
    // to the controller is tested too.
    tap(*part({"content", "btnBack"}));
    EXPECT_FALSE(feature->isShown());
    EXPECT_FALSE(list().isShown());
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(panel->visible()) << "hidden before, hidden after";
    EXPECT_FALSE(muted());
    EXPECT_EQ(stage->orientation(), Orientation::Default);
}

TEST_F(CartoonTest, TheStageTurnsOnlyFromItsDefaultOrUpsideDownAndTurnsBackOnlyWhenItDiffers) {
    load();
    struct Case {
        Orientation before, shown;
    };
    // One controller runs through all four rows, so the orientation to return to must be taken
    // anew at each opening. UpsideDown shows that it is the earlier orientation that comes back
    // and not simply Default. In the last two rows the stage does not turn, so closing has nothing
    // to undo.
    for (Case c : {Case{Orientation::Default, Orientation::RotatedRight},
                   Case{Orientation::UpsideDown, Orientation::RotatedRight},
                   Case{Orientation::RotatedLeft, Orientation::RotatedLeft},
                   Case{Orientation::RotatedRight, Orientation::RotatedRight}}) {
        stage->setOrientation(c.before);
        feature->show();
        EXPECT_EQ(stage->orientation(), c.shown);
        feature->hide();
        EXPECT_EQ(stage->orientation(), c.before);
    }
}

TEST_F(CartoonTest, OpeningTwiceKeepsTheVisibilityOfTheFirstOpening) {
    load();
    feature->show();
    // By now the game is hidden by the first opening. Were its visibility saved again here, hide()
    // would restore "hidden" and the game would stay away.
    feature->show();
    feature->hide();
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(panel->visible());
}

TEST_F(CartoonTest, WithTheButtonSwitchedOffTheNewEpisodeStillShowsAndItsButtonOpensTheFeature) {
    startScreen();
    // The status decides about the button alone; the popup depends on the newest episode and on
    // the start screen's permission.
    load(15, setting("off", "9"));
    EXPECT_FALSE(button->visible());
    ASSERT_TRUE(feature->hint().isShown());
    // Lets the popup finish growing, so that the tap is aimed at the button in its final place.
    seconds(0.7);
    tap(*feature->hint().view()->getChildByName("btnVideo"));
    EXPECT_FALSE(feature->hint().isShown());
    EXPECT_TRUE(feature->isShown());
    EXPECT_TRUE(list().isShown());
}

TEST_F(CartoonTest, ThePopupWaitsUntilTheStartScreenAllowsIt) {
    load(15, setting("on", "3"));
    EXPECT_FALSE(feature->hint().isShown());
    // The reverse of the usual order: loading is already over, so the popup must appear inside
    // this call, without waiting for a frame.
    feature->showNewVideoMessage();
    EXPECT_TRUE(feature->hint().isShown());
    EXPECT_EQ(recorded(), "3");
}

TEST_F(CartoonTest, PagesFollowTheLimitAndTheGroupButtons) {
    struct Case {
        int episodes;
        rt::Json limit;
        std::vector<std::string> labels;  // of the pages built, in order
        int lastItems;                    // items on the last page
    };
    // 15 episodes by 6 give three pages, the last holding 13 to 15. 40 by 6 would need seven pages
    // but stop at five; the 15 cards run out on the third, so the fifth is labelled "25-30" and
    // holds no item. A limit that is zero, negative, fractional or a string gives no pages, and so
    // does an empty episode list.
    const std::vector<Case> cases = {
        {15, 6, {"1-6", "7-12", "13-15"}, 3},
        {12, 6, {"1-6", "7-12"}, 6},
        {15, 4, {"1-4", "5-8", "9-12", "13-15"}, 3},
        {40, 6, {"1-6", "7-12", "13-18", "19-24", "25-30"}, 0},  // five buttons; the skin holds 15 cards
        {15, 0, {}, 0},
        {15, -3, {}, 0},
        {15, 2.5, {}, 0},
        {15, "6", {}, 0},
        {0, 6, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.episodes) + " episodes, limit " + c.limit.dump());
        feature = std::make_unique<MoviesController>();
        load(c.episodes, setting("on", "", c.limit));
        // A limit that yields no pages is not a loading failure: the feature becomes ready in
        // every row.
        ASSERT_TRUE(feature->isReady());
        const auto& pages = list().listPages();
        // Must be an ASSERT, since the loop below indexes the labels by page number.
        ASSERT_EQ(pages.size(), c.labels.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Pages are named from 0 and buttons from 1, so page p0 belongs to button b1.
            EXPECT_EQ(pages[p]->name(), "p" + std::to_string(p));
            EXPECT_EQ(pages[p]->visible(), p == 0);
            EXPECT_EQ(text(part({"content", "groupList", ("b" + std::to_string(p + 1)).c_str()})), c.labels[p]);
        }
        // Goes over all five buttons, not just those with a page, because the ones left over have
        // to be hidden.
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(part({"content", "groupList", ("b" + std::to_string(b)).c_str()})->visible(),
                      b <= static_cast<int>(pages.size()))
                << "b" << b;
        // The checks below use pages.back(), which is undefined on an empty vector.
        if (pages.empty()) continue;
        int items = 0;
        // The "toBeContinued" card is a child of the last page like the episodes, so it is left
        // out of the count.
        for (int i = 0; i < pages.back()->numChildren(); ++i)
            items += pages.back()->getChildAt(i)->name() != "toBeContinued";
        EXPECT_EQ(items, c.lastItems);
        EXPECT_EQ(pages.back()->getChildAt(pages.back()->numChildren() - 1)->name(), "toBeContinued");
    }
}

TEST_F(CartoonTest, ThePagesHoldTheirEpisodesWithTheirTimes) {
    load(15, setting("on", "", 6));
    const auto& pages = list().listPages();
    ASSERT_EQ(pages.size(), 3u);
    // Items carry the episode's overall number and not their place on the page: with 6 to a page,
    // item8 is the second card of pages[1].
    auto item8 = rt::nodeAs<rt::DisplayObjectContainer>(pages[1]->getChildByName("item8"));
    ASSERT_TRUE(item8);
    EXPECT_EQ(text(item8, "timeTxt"), "08:00");
    EXPECT_EQ(ui::movie::frameOf(item8->getChildByName("nameView")), 1) << "English";
    EXPECT_FALSE(pages[0]->getChildByName("item7"));
    auto b1 = part({"content", "groupList", "b1"});
    auto b2 = part({"content", "groupList", "b2"});
    // Frame 1 of a button's background means selected and frame 2 not selected. The first page is
    // selected by loading alone, before the list has been opened.
    EXPECT_EQ(ui::movie::frameOf(b1->getChildByName("bg")), 1);
    EXPECT_EQ(ui::movie::frameOf(b2->getChildByName("bg")), 2);
    EXPECT_EQ(b1->getChildByNameAs<rt::TextField>("txt")->format().color, ui::movie::MovieList::SELECTED_COLOR);
    EXPECT_EQ(b2->getChildByNameAs<rt::TextField>("txt")->format().color, ui::movie::MovieList::PLAIN_COLOR);
}

TEST_F(CartoonTest, InChineseTheLanguagePartsShowTheirSecondFrame) {
    // Upper case and a region suffix must still count as Chinese. The language is set before
    // load(), during which the views are built; the base fixture restores the device afterwards.
    rt::device().language = "ZH-tw";
    load();
    EXPECT_EQ(ui::movie::frameOf(ui::movie::childAt(list().view().get(), {"content", "cover", "title"})), 2);
    EXPECT_EQ(ui::movie::frameOf(ui::movie::childAt(list().view().get(), {"content", "intro"})), 2);
    EXPECT_EQ(ui::movie::frameOf(feature->hint().view()->getChildByName("txt")), 2);
}

TEST_F(CartoonTest, TapsChooseAPageOrAnEpisodeAndADragChoosesNothing) {
    load(15, setting("on", "", 6));
    feature->show();
    shot("list");
    auto b1 = part({"content", "groupList", "b1"});
    auto b3 = part({"content", "groupList", "b3"});
    tap(*b3);
    // curPage() counts from 0 while the button's name and the log line count from 1, so b3 gives 2
    // here and "3" in the trace.
    EXPECT_EQ(list().curPage(), 2);
    EXPECT_FALSE(list().listPages()[0]->visible());
    EXPECT_TRUE(list().listPages()[2]->visible());
    EXPECT_EQ(ui::movie::frameOf(b1->getChildByName("bg")), 2);
    EXPECT_EQ(ui::movie::frameOf(b3->getChildByName("bg")), 1);
    EXPECT_TRUE(trace.contains("选择了组 3"));
    tap(*b3);
    EXPECT_EQ(list().curPage(), 2) << "the page shown already";
    shot("list-page3");

    // "More soon" (below the screen until the list is scrolled) plays nothing; a press and release 50 px
    // apart is no tap.
    list().scroller()->slideTo(list().scroller()->minVal);
    seconds(0.4);
    tapMiddle(*list().listPages()[2]->getChildByName("toBeContinued"));
    // The log shows that the tap was recognised and hit the card; that the list stays open shows
    // the card was then turned down as no episode.
    EXPECT_TRUE(trace.contains("选择了视频 toBeContinued"));
    EXPECT_TRUE(list().isShown());
    auto item14 = list().listPages()[2]->getChildByName("item14");
    // Taken after the scroll, because localToGlobal() depends on where the list stands now.
    const rt::Point middle = item14->localToGlobal({270, 170});
    // Calls the handler directly with a press and a release point. Straight down is 50 px, and 30
    // across with 40 down is also 50, since 900 + 1600 = 2500. The distance is therefore measured
    // along the line, and exactly 50 is already too far in this list.
    list().handleSlideTouch(middle, {middle.x, middle.y + 50});
    list().handleSlideTouch(middle, {middle.x + 30, middle.y + 40});
    EXPECT_TRUE(list().isShown());

    tapMiddle(*item14);
    EXPECT_FALSE(list().isShown());
    ASSERT_TRUE(feature->player().isShown());
    // Episode 14 has index 13: item names count from 1, the player's index from 0.
    EXPECT_EQ(feature->player().curIndex(), 13);
}

TEST_F(CartoonTest, APortraitStageIsLaidOutWithItsLongSideAsTheWidth) {
    // The resize comes before load(), so the first layout already sees the portrait size. The
    // longer 2340 is taken as the width, which gives a scale of 2340 / 1920 = 1.21875 and a popup
    // centre of (1170, 540).
    stage->resize(1080, 2340);
    load();
    EXPECT_DOUBLE_EQ(part({"content"})->scaleX(), 2340.0 / 1920);
    EXPECT_DOUBLE_EQ(feature->hint().view()->x(), 1170);
    EXPECT_DOUBLE_EQ(feature->hint().view()->y(), 540);
    auto* scroller = list().scroller();
    ASSERT_TRUE(scroller);
    const double s = 2340.0 / 1920;
    // The range is the scaled content plus a margin of 60 * 1.21875 = 73.125, less the 1080 that
    // are visible, and it is never positive.
    EXPECT_NEAR(scroller->minVal, -std::max(0.0, part({"content"})->height() + 60 * s - 1080), 1e-9);
    // Without this check the line above would also pass for content that fits, where both sides
    // are 0.
    EXPECT_LT(scroller->minVal, 0) << "the cards reach below the screen";
}

TEST_F(CartoonTest, ASkinThatCannotBeReadLeavesTheFeatureNotReady) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cartoon_skin_test";
    std::filesystem::create_directories(dir);
    const std::string partial = (dir / "partial.svg").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. It is readable and has two of the clips but lacks "newMovieHint", so a single
    // absent clip is enough to keep the feature from being ready.
    std::ofstream(partial) << "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><symbol id=\"movieList\"/>"
                              "<symbol id=\"moviesView\"/></defs></svg>";
    // The first path is never created, the second exists but is incomplete; both must end in the
    // same state.
    for (const std::string& skin : {(dir / "missing.svg").string(), partial}) {
        SCOPED_TRACE(skin);
        feature = std::make_unique<MoviesController>();
        trace.clear();
        load(15, setting("on", "5"), skin);
        startScreen();
        EXPECT_FALSE(feature->isReady());
        EXPECT_TRUE(trace.contains("load res " + skin));
        EXPECT_FALSE(trace.contains("res loaded"));
        EXPECT_TRUE(button->visible()) << "as the setting says";
        // Opening a feature that is not ready must change nothing: no child is added and it does
        // not count as shown.
        feature->show();
        EXPECT_FALSE(feature->isShown());
        EXPECT_EQ(container->numChildren(), 2);
        frames(3);
        EXPECT_FALSE(feature->isReady()) << "no retry";
    }
    // The loop uses EXPECT and no ASSERT, so a failed check does not skip this cleanup.
    std::filesystem::remove_all(dir);
}

TEST_F(CartoonTest, TheSkinFileIsSoundAndHoldsEveryPartTheScreensLookUp) {
    rt::AssetLibrary skin;
    ASSERT_TRUE(skin.loadFile(cartoonSkin()));
    // Compared with an empty list rather than by size, so that a failure prints the problems
    // themselves.
    EXPECT_EQ(skin.problems(), std::vector<std::string>{});
    for (const char* clip : {"movieList", "moviesView", "newMovieHint"}) EXPECT_TRUE(skin.hasSymbol(clip)) << clip;
}

}  // namespace
}  // namespace hospital::test
