// The heads-up bar: the tiles' layout on phone- and tablet-shaped screens,
// their rotation on each start, a tap on a tile, the buttons of each mode and
// the parents page in its web view.
#include "game/Linkage.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/CrossPromo.h"
#include "promo_fixture.h"
#include "runtime/display/bitmap.h"
#include "runtime/net/http.h"

namespace hospital::test {
namespace {

using ui::CrossPromo;

// Fixture for the bar's tests. The base class starts the app-info manager empty, so a test that
// wants tiles runs startByHand() and answer() before makeBar(); without them the bar comes up with
// an empty tiles layer. The helpers find buttons by child name and tiles by index from 0, while
// the tiles' own names and log lines count from 1.
class Bar : public PromoTest {
protected:
    // A bar of its own, on the stage.
    void makeBar() {
        bar = makeLinked<CrossPromo>(CrossPromo::CLASS_NAME);
        stage->addChild(bar);
    }
    // Reads the part's own flag. A part can report true while the bar around it is still hidden.
    bool shown(const char* part) const { return bar->getChildByName(part)->visible(); }
    rt::NodePtr tile(int i) const { return bar->cpItemsLayer()->getChildAt(i); }
    // Taps the tile's origin, which is its centre, and returns the link that this tap opened, or
    // "" when it opened none. Comparing the number of links before and after keeps a link from an
    // earlier tap from being mistaken for a new one. No frame runs in between, so the link has to
    // open within the tap itself.
    std::string tileLink(int i) const {
        links->opened();
        rt::InputInjector input(*stage);
        const rt::Point at = tile(i)->localToGlobal({0, 0});
        const std::size_t before = opened().size();
        input.tap(at.x, at.y);
        return opened().size() > before ? opened().back() : "";
    }
    // Taps the part's origin through the stage, as a finger would. The part and the bar must both
    // be visible, or the tap reaches nothing.
    void click(const char* part) {
        const rt::Point at = bar->getChildByName(part)->localToGlobal({0, 0});
        rt::InputInjector(*stage).tap(at.x, at.y);
    }

    std::shared_ptr<CrossPromo> bar;
};

// Screens of 16:9 and wider get four tiles, 4:3 screens five. For 2048 × 1536 the scale is
// min(1.067, 1.422) = 1.067, a tile is 213.3 high, the gap is (1536 - 1066.7) / 6 = 78.2, and the
// first centre lies at 78.2 + 106.7 = 184.9.
TEST_F(Bar, TilesStandInAColumnAtTheRightEdgeFourOnAPhoneAndFiveOnATablet) {
    const struct {
        int width, height, tiles;
    } screens[] = {{1920, 1080, 4}, {2340, 1080, 4}, {1440, 1080, 5}, {2048, 1536, 5}};
    for (const auto& s : screens) {
        startByHand();
        // Seven rows are more than the five tiles of the largest case, so the number of tiles
        // follows from the screen alone.
        answer(rowsReply(7), packageOf({"v0", "v1", "v2", "v3", "v4", "v5", "v6"}));
        // The size must be set before the bar is made, since the layout is checked right after
        // that with no frame or resize between.
        screen(s.width, s.height);
        makeBar();
        const double scale = std::min(s.width / 1920.0, s.height / 1080.0);
        ASSERT_EQ(bar->cpItemsLayer()->numChildren(), s.tiles) << s.width << "x" << s.height;
        // The free height is split evenly above, between and below the tiles, which makes one gap
        // more than there are tiles.
        const double gap = (s.height - s.tiles * 200 * scale) / (s.tiles + 1);
        for (int i = 0; i < s.tiles; ++i) {
            // The margin from the right edge follows the width alone, while the tile's size
            // follows the smaller ratio. At 2340 × 1080 the scale stays 1 but the margin grows to
            // 120 × 1.21875 = 146.25.
            EXPECT_NEAR(tile(i)->x(), s.width - 120 * (s.width / 1920.0), 1e-9);
            EXPECT_NEAR(tile(i)->y(), gap * (i + 1) + 200 * scale * i + 100 * scale, 1e-9);
            EXPECT_NEAR(tile(i)->scaleX(), scale, 1e-9);
            EXPECT_EQ(tile(i)->name(), "c" + std::to_string(i + 1));
        }
        // The next round makes a new bar, and the old one must not stay beside it on the stage.
        stage->removeChild(bar.get());
    }
}

TEST_F(Bar, OnAFullHdScreenTheTilesCentresAreWhereTheDesignPutsThem) {
    startByHand();
    answer(rowsReply(4), packageOf({"v0", "v1", "v2", "v3"}));
    makeBar();
    // Four tiles of 200 leave 280 of the 1080 pixels, so each of the five gaps is 56. The first
    // centre is 56 + 100 = 156 and the next ones follow 256 apart. The x of 1800 is 1920 - 120.
    const double ys[] = {156, 412, 668, 924};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(tile(i)->x(), 1800);
        EXPECT_DOUBLE_EQ(tile(i)->y(), ys[i]);
    }
}

// With six rows and four tiles, making the bar uses rows 0 to 3 and the next start screen shows 4,
// 5, 0, 1: tile 0 opens /4 and tile 3 opens /1. The third set begins at 8 mod 6 = 2. Going into
// the game only hides the tiles and uses up no set, or the last link would differ.
TEST_F(Bar, EachStartShowsTheNextSetAndATapPopsTheTileAndOpensItsLink) {
    startByHand();
    answer(rowsReply(6), packageOf({"v0", "v1", "v2", "v3", "v4", "v5"}));
    makeBar();
    bar->setAsGame(false);  // a start screen again: the next set
    EXPECT_EQ(tileLink(0), "https://x.invalid/4");
    EXPECT_TRUE(trace.contains("[LOG]右侧小图1"));
    EXPECT_EQ(tileLink(3), "https://x.invalid/1");
    EXPECT_TRUE(trace.contains("[LOG]右侧小图4"));
    // Four frames are 164 ms, which falls within the pop. The next twenty bring the total to 984
    // ms, by which time the scale must be exactly 1 again, so that repeated taps leave no drift.
    frames(4);
    EXPECT_GT(tile(3)->scaleX(), 1.0) << "the tile pops up";
    frames(20);
    EXPECT_DOUBLE_EQ(tile(3)->scaleX(), 1.0) << "and settles back";
    bar->setAsGame(true);
    EXPECT_FALSE(bar->cpItemsLayer()->visible());
    bar->setAsGame(false);
    EXPECT_TRUE(bar->cpItemsLayer()->visible());
    EXPECT_EQ(tileLink(0), "https://x.invalid/2");
}

TEST_F(Bar, ATileWithoutALinkOpensNothingAndOneWithoutAPictureStaysEmpty) {
    startByHand();
    // Each row has its own defect or none: "a" is complete, "nolink" has no entry in info, "c"
    // names a picture the package lacks, and "d" has a link that is no web address. None of them
    // is dropped, so four tiles are expected.
    answer(R"({"thumbs":[{"id":"a","view":"va"},{"id":"nolink","view":"va"},{"id":"c","view":"gone"},)"
           R"({"id":"d","view":"javascript"}],"info":{"a":{"link":"https://x.invalid/a"},)"
           R"("c":{"link":"https://x.invalid/c"},"d":{"link":"javascript:alert"}},)"
           R"("resURL":"http://127.0.0.1:9/p.pkg"})",
           packageOf({"va"}));
    makeBar();
    // A new bar is hidden and this test never switches it to a start screen, so it is shown by
    // hand for the taps to land.
    bar->setVisible(true);
    ASSERT_EQ(bar->cpItemsLayer()->numChildren(), 4);
    EXPECT_EQ(tileLink(1), "");
    EXPECT_TRUE(trace.contains("no link for tile 2"));
    EXPECT_EQ(tileLink(3), "") << "only http and https open";
    EXPECT_TRUE(trace.contains("[link] refused"));
    // Counts only the bitmaps inside the tile's "c" child. The cast skips children of other kinds,
    // so a tile without a picture counts 0 even if its holder has other content.
    auto pictures = [&](int i) {
        auto* holder = tile(i)->asContainer()->getChildByName("c")->asContainer();
        int n = 0;
        for (int k = 0; k < holder->numChildren(); ++k)
            n += dynamic_cast<rt::Bitmap*>(holder->getChildAt(k).get()) != nullptr;
        return n;
    };
    EXPECT_EQ(pictures(0), 1);
    EXPECT_EQ(pictures(1), 1) << "two rows share one picture";
    EXPECT_EQ(pictures(2), 0);
}

// An empty list of rows must give an empty set on both ways to the tiles: the switch to a start
// screen and the direct call. The package is still delivered, so the missing rows are the only
// reason for the missing tiles.
TEST_F(Bar, WithoutRowsNoTilesAreMade) {
    startByHand();
    answer(R"({"thumbs":[],"resURL":"http://127.0.0.1:9/p.pkg"})", packageOf({"va"}));
    makeBar();
    bar->setAsGame(false);
    bar->initCrosspromos();
    EXPECT_EQ(bar->cpItemsLayer()->numChildren(), 0);
}

// The buttons of each moment of play.
TEST_F(Bar, TheButtonsFollowTheModesRoomsAndMiniGames) {
    // No reply is given here, so the bar has no tiles. The tiles column below therefore checks the
    // visibility of their layer only.
    makeBar();
    EXPECT_FALSE(bar->visible()) << "hidden until the loading clip ends";
    bar->setVisible(true);
    // One step and the visibility expected after it. A step starts from the state the previous one
    // left, so the order of the table is part of the test.
    struct Moment {
        const char* what;
        std::function<void()> step;
        bool parent, wechat, tiles, map, back;
    };
    // hideBack(true) hides both the map and the back button, and hideBack(false) must bring back
    // the one that was there: the back button in a room, the map button on a floor. The table runs
    // both cases. The parents button belongs to the first start screen alone and stays away when a
    // start screen returns.
    const Moment moments[] = {
        {"first start screen", [] {}, true, true, true, false, false},
        {"play pressed", [&] { bar->setAsGame(true); }, false, false, false, true, false},
        {"a room entered", [&] { bar->showBack(false); }, false, false, false, false, true},
        {"a mini-game open", [&] { bar->hideBack(true); }, false, false, false, false, false},
        {"the mini-game closed", [&] { bar->hideBack(false); }, false, false, false, false, true},
        {"back on a floor", [&] { bar->showBack(true); }, false, false, false, true, false},
        // Nothing covers a close-up: not even the map, where a close-up opens on a floor.
        {"a mini-game on the floor", [&] { bar->hideBack(true); }, false, false, false, false, false},
        {"that mini-game closed", [&] { bar->hideBack(false); }, false, false, false, true, false},
        {"a start screen again", [&] { bar->setAsGame(false); }, false, true, true, false, false},
    };
    for (const Moment& m : moments) {
        m.step();
        EXPECT_EQ(shown("btnParent"), m.parent) << m.what;
        EXPECT_EQ(shown("wechat"), m.wechat) << m.what;
        EXPECT_EQ(bar->cpItemsLayer()->visible(), m.tiles) << m.what;
        EXPECT_EQ(shown("btnMap"), m.map) << m.what;
        EXPECT_EQ(shown("btnBack"), m.back) << m.what;
        for (const char* never : {"btnHome", "btnMore", "btnCollection"}) EXPECT_FALSE(shown(never)) << m.what;
    }
}

TEST_F(Bar, TheParentsPageLoadsOnceAndClosesByItsOwnBlankPageOrTheWindow) {
    // The page's address is built on the site root, so the root has to be set before the button is
    // pressed.
    rt::setSiteRoot("http://127.0.0.1:9");
    makeBar();
    bar->setVisible(true);
    click("btnParent");
    // The factory notes each view it makes, so this list shows how many were made. It holds plain
    // pointers: the reference below is good only while the view's owner keeps it.
    ASSERT_EQ(webViews.size(), 1u);
    rt::RecordingWebView& view = *webViews[0];
    EXPECT_EQ(view.loads(), (std::vector<std::string>{"http://127.0.0.1:9/appresource/pages/forparents.html"}));
    EXPECT_TRUE(view.shown());
    EXPECT_DOUBLE_EQ(view.viewport().width, 1920);
    EXPECT_DOUBLE_EQ(view.viewport().height, 1080);

    // The page closes itself by going to a blank page. The view is then hidden and stopped but
    // kept, which is why the next click shows it without another load.
    view.navigate("about:blank");
    EXPECT_FALSE(view.shown());
    EXPECT_EQ(view.stops(), 1);
    click("btnParent");
    EXPECT_TRUE(view.shown()) << "the same view again";
    EXPECT_EQ(webViews.size(), 1u);
    EXPECT_EQ(view.loads().size(), 1u) << "not loaded again";

    // The second argument tells whether the navigation is the page's own; false stands for a frame
    // inside it. Of these five only the first is both the page's own and http(s), so a single link
    // is expected.
    view.navigate("https://maker.invalid/about");
    view.navigate("javascript:alert(1)");
    view.navigate("file:///etc/passwd");
    view.navigate("https://ads.invalid/frame", false);
    view.navigate("about:blank", false);
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://maker.invalid/about"}))
        << "the page's own http(s) navigations open outside; frames inside it open nothing";
    EXPECT_TRUE(view.shown()) << "a frame's blank page does not close it";

    // A failed load can carry an address after the message. It is opened outside when it is
    // http(s) and dropped otherwise, so of these two failures only the first adds a link.
    view.fail("The protocol is not supported.: https://store.invalid/app");
    view.fail("The protocol is not supported.: market://details?id=x");
    EXPECT_EQ(opened().back(), "https://store.invalid/app");
    EXPECT_EQ(opened().size(), 2u);
    // A failure without an address opens nothing and leaves the view up, so closing it is left to
    // the window.
    view.fail("Could not connect: Connection refused");
    EXPECT_TRUE(view.shown());
    view.requestClose();  // the window's close button or Escape, after a failed load
    EXPECT_FALSE(view.shown());
}

TEST_F(Bar, AResizeMovesAShownPageAndTheTilesLayerBelowTheBanner) {
    rt::setSiteRoot("http://127.0.0.1:9");
    makeBar();
    bar->setVisible(true);
    click("btnParent");
    // The view is sized by numbers of its own, so a page already on show has to be given the new
    // size.
    screen(1280, 720);
    EXPECT_DOUBLE_EQ(webViews[0]->viewport().width, 1280);
    EXPECT_DOUBLE_EQ(webViews[0]->viewport().height, 720);
    // A banner 50 high takes the top of the screen: the layer and the page both start at y = 50,
    // and the page keeps 720 - 50 = 670 of the height.
    controller::ScreenSolution::getInstance().onBannerReceived(1280, 50);
    EXPECT_DOUBLE_EQ(bar->cpItemsLayer()->y(), 50);
    EXPECT_DOUBLE_EQ(webViews[0]->viewport().y, 50);
    EXPECT_DOUBLE_EQ(webViews[0]->viewport().height, 670);
    // The screen model is shared by all tests in the process, and the fixture's destructor sets
    // only its size. A banner left in place would shift the layouts of later tests.
    controller::ScreenSolution::getInstance().onBannerRemoved();
}

}  // namespace
}  // namespace hospital::test
