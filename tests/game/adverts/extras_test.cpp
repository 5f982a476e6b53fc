// The advert extras nothing starts: the AdMob adapter over a fake extension
// class, the house adverts and the rewarded-video prompt.
#include <memory>
#include <string>
#include <vector>

#include "adverts_fixture.h"
#include "game/Classes.h"
#include "game/adbridge/Admob.h"
#include "game/controller/AdmobController.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/NubiAds.h"
#include "game/ui/WatchVideo.h"
#include "game/vo/NubiAdsConfig.h"
#include "runtime/assets/asset_library.h"
#include "runtime/native/links.h"
#include "runtime/tween/engine.h"

namespace hospital::test {
namespace {

using adbridge::Admob;
using adbridge::AdmobEvent;
using controller::AdmobController;

// The AdMob extension's native side: answers from flags, records the calls, raises events on demand.
class FakeAdmob : public Admob {
public:
    bool supportDevice() override { return supported; }
    void initAdmobSDK(const std::string& appId) override { calls.push_back("initAdmobSDK " + appId); }
    // The argument is left out of the record, so the expected lists do not depend on which advert
    // identifier is used.
    void cacheInterstitial(const std::string&) override { calls.push_back("cacheInterstitial"); }
    bool isInterstitialReady() override { return interReady; }
    void showInterstitial() override { calls.push_back("showInterstitial"); }
    bool isVideoReady() override { return videoReady; }
    void showVideo() override { calls.push_back("showVideo"); }
    void cacheVideo(const std::string&) override { calls.push_back("cacheVideo"); }
    // Size and position are recorded, the first argument is not.
    void showBanner(const std::string&, const std::string& size, const std::string& position) override {
        calls.push_back("showBanner " + size + " " + position);
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
    // The dispatch runs the adapter's listeners before it returns, so a test can check the effect
    // on its next line.
    void raise(const char* name, rt::Value data = {}) {
        rt::DataEvent event(name, std::move(data));
        dispatchEvent(event);
    }

    bool supported = true, interReady = false, videoReady = false;
    std::vector<std::string> calls;
};

class AdmobTest : public AdvertsTest {
protected:
    // The registered factory captures this fixture, so it must not outlive it. The test without an
    // extension also needs the registry to be free of this class.
    ~AdmobTest() override { rt::extensionClasses().erase(Admob::CLASS_NAME); }
    // The extension registered, then the adapter started.
    AdmobController& started(bool supported = true) {
        // Set before init, which asks for device support.
        admob->supported = supported;
        // The factory reads the member each time it is called, so a test can put a new fake in
        // `admob` and start again.
        rt::registerExtensionClass<Admob>(Admob::CLASS_NAME, [this] { return std::static_pointer_cast<Admob>(admob); });
        AdmobController::getInstance().init();
        return AdmobController::getInstance();
    }
    // A video request; what its callback answered, once per answer.
    std::vector<std::string> answers;
    // Each answer is stored as the code and the result, such as "r1 false"; a repeated answer
    // would add a second entry.
    void askVideo(AdmobController& ads, const std::string& code) {
        ads.showVideo(code, [this](const std::string& c, bool complete) {
            answers.push_back(c + (complete ? " true" : " false"));
        });
    }

    std::shared_ptr<FakeAdmob> admob = std::make_shared<FakeAdmob>();
};

TEST_F(AdmobTest, WithoutTheExtensionInterstitialsGoOnAtOnceAndVideosAnswerFalse) {
    auto& ads = AdmobController::getInstance();
    ads.init();
    EXPECT_FALSE(ads.hasExtension());
    EXPECT_TRUE(trace.contains("[controller::AdmobController] init"));
    std::vector<std::string> order;
    // Both callbacks run inside the call, in this order, since there is no advert to wait for.
    ads.showInter([&] { order.push_back("before"); }, [&] { order.push_back("after"); });
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    askVideo(ads, "r1");
    EXPECT_EQ(answers, std::vector<std::string>{"r1 false"});
    // Nothing is checked after these two calls: they have to return quietly when there is no
    // extension.
    ads.showBanner();
    ads.hideBanner();
}

TEST_F(AdmobTest, InterstitialsShowWhenReadyAndContinueOnTheirDismissal) {
    auto& ads = started();
    // Starting up already loads the first interstitial.
    EXPECT_EQ(admob->calls, (std::vector<std::string>{"initAdmobSDK ", "cacheInterstitial"}));
    EXPECT_TRUE(trace.contains("[controller::AdmobController] init admob "));
    admob->calls.clear();

    // None ready: before and after at once, and one is loaded.
    int after = 0;
    // An empty `before` is accepted. With nothing ready the game goes on at once, and the load
    // requested here serves a later call.
    ads.showInter({}, [&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(admob->calls, std::vector<std::string>{"cacheInterstitial"});

    // Ready: after comes with the dismissal, once.
    admob->interReady = true;
    admob->calls.clear();
    ads.showInter({}, [&] { ++after; });
    EXPECT_EQ(admob->calls, std::vector<std::string>{"showInterstitial"});
    admob->raise(AdmobEvent::onInterstitialPresent);
    EXPECT_EQ(controller::sound::SoundCtrller::getInstance().fxVolume(), 0) << "muted while it shows";
    // Presenting the advert does not continue the game; the count stays at 1 until the dismissal.
    EXPECT_EQ(after, 1);
    admob->raise(AdmobEvent::onInterstitialDismiss);
    EXPECT_EQ(after, 2);
    EXPECT_GT(controller::sound::SoundCtrller::getInstance().fxVolume(), 0);
    // The continuation was used up by the first dismissal, so a stray second one runs nothing.
    admob->raise(AdmobEvent::onInterstitialDismiss);
    EXPECT_EQ(after, 2);
}

// The reward and the closing are separate events, and the result depends on whether the reward
// came before the closing. Request "a" is rewarded and then closed, giving true; "b" is closed
// without a reward, giving false, so the reward of "a" must not carry over.
TEST_F(AdmobTest, AVideoAnswersOnceWhetherItWasWatchedThroughAndAnInterstitialMayStandIn) {
    auto& ads = started();
    admob->videoReady = true;
    askVideo(ads, "a");
    admob->raise(AdmobEvent::onVideoPlaying);
    admob->raise(AdmobEvent::onVideoRewarded);
    admob->raise(AdmobEvent::onVideoClosed);
    // A repeated closing with no request pending must add no answer.
    admob->raise(AdmobEvent::onVideoClosed);
    askVideo(ads, "b");
    admob->raise(AdmobEvent::onVideoClosed);  // closed before the reward
    EXPECT_EQ(answers, (std::vector<std::string>{"a true", "b false"}));

    // No video: an interstitial stands in, and its dismissal counts as watched.
    admob->videoReady = false;
    admob->interReady = true;
    askVideo(ads, "c");
    admob->raise(AdmobEvent::onInterstitialDismiss);
    // Nothing ready at all: false at once, and an interstitial is loaded.
    admob->interReady = false;
    admob->calls.clear();
    askVideo(ads, "d");
    EXPECT_EQ(answers, (std::vector<std::string>{"a true", "b false", "c true", "d false"}));
    // The video is loaded first and the interstitial second; the comparison includes the order.
    EXPECT_EQ(admob->calls, (std::vector<std::string>{"cacheVideo", "cacheInterstitial"}));
}

TEST_F(AdmobTest, AnUnsupportedDeviceGoesOnAtOnceAndABannerReservesItsHeight) {
    auto& ads = started(false);
    EXPECT_TRUE(trace.contains("[controller::AdmobController] admob not supported"));
    // An interstitial is reported ready on purpose: the adapter must still go on without showing
    // it, because the device is not supported. The empty call list also shows that the SDK was not
    // initialised.
    admob->interReady = true;
    int after = 0;
    ads.showInter({}, [&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(admob->calls.empty());

    auto& screen = controller::ScreenSolution::getInstance();
    screen.init(1920, 1080);
    screen.update(1920, 1080);
    // A new fake starts with an empty call list and no listeners from the unsupported start.
    admob = std::make_shared<FakeAdmob>();
    started(true);
    admob->raise(AdmobEvent::onBannerReceive, rt::Record::make({{"width", 960}, {"height", 50}}));
    // The banner is 960 wide on a screen of 1920, a scale of 1920 / 960 = 2, so its height of 50
    // reserves 50 * 2 = 100.
    EXPECT_DOUBLE_EQ(screen.yPlaceHolder(), 100);
    // The screen solution is shared between tests, so the reserved height is given back.
    screen.onBannerRemoved();
}

// The house advert, the language and the screen solution are shared state that survives a test.
// The constructor puts the advert on this test's stage and remembers the language, and the
// destructor puts back what the next test relies on.
class HouseAdvertTest : public AdvertsTest {
protected:
    HouseAdvertTest() {
        hospital::registerClasses();
        rt::assets().useForClasses();
        rt::tweens().reset();
        auto& screen = controller::ScreenSolution::getInstance();
        screen.init(1920, 1080);
        screen.update(1920, 1080);
        auto links = std::make_unique<rt::RecordingLinkOpener>();
        opened = links.get();
        rt::setLinks(std::move(links));
        savedLang = vo::GameData::lang;
        stage->addChild(ads);
    }
    ~HouseAdvertTest() override {
        rt::setLinks(nullptr);
        vo::GameData::lang = savedLang;
        rt::tweens().reset();
        // Hidden and set back to the first advert, so that each test begins its turn at index 0.
        ads->setVisible(false);
        ads->curIdx = 0;
    }
    // Replaces the base version: it advances the tweens, which the fade needs, where the base
    // advances the timers.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(FRAME_MS);
            rt::tweens().advance();
            stage->advanceFrame();
        }
    }
    // Press and release fall in separate frames, so the stage handles each in turn.
    void tap(double x, double y) {
        input.down(x, y);
        frames(1);
        input.up(x, y);
        frames(1);
    }
    std::shared_ptr<ui::NubiAds> ads = ui::NubiAds::getInstance();
    rt::InputInjector input{*stage};
    rt::RecordingLinkOpener* opened = nullptr;
    int savedLang = 0;
};

TEST_F(HouseAdvertTest, AdvertsShowInTurnAndTheCloseButtonCallsBack) {
    const auto& config = vo::NubiAdsConfig::config();
    ASSERT_EQ(config.size(), 2u);
    int closed = 0;
    std::vector<int> shown;
    // Two adverts and three rounds, so the last round shows the turn wrapping back: 0, 1, 0.
    for (int i = 0; i < 3; ++i) {
        ads->show([&] { ++closed; });
        EXPECT_TRUE(ads->visible());
        EXPECT_EQ(ads->content->alpha(), 0) << "it fades in";
        shown.push_back(ads->showing());
        // 14 frames of 41 ms are 574 ms, by which time the fade has ended.
        frames(14);
        EXPECT_EQ(ads->content->alpha(), 1);
        EXPECT_EQ(ads->content->y(), 0);
        tap(1880, 41);
        EXPECT_FALSE(ads->visible());
        EXPECT_EQ(closed, i + 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
    // Closing an advert must not open its store page.
    EXPECT_TRUE(opened->opened().empty());
}

TEST_F(HouseAdvertTest, ThePictureFollowsTheLanguage) {
    struct Case {
        int lang;
        const char* name;
    };
    // Language 1 selects the EN picture, 2 and 3 both select ZH; the name found must also exist in
    // the asset library.
    for (const Case& c : {Case{1, "NUBI_AD_FARM_EN"}, Case{2, "NUBI_AD_FARM_ZH"}, Case{3, "NUBI_AD_FARM_ZH"}}) {
        vo::GameData::lang = c.lang;
        EXPECT_EQ(ui::NubiAds::pictureName("NUBI_AD_FARM_#LANG#"), c.name) << c.lang;
        EXPECT_TRUE(rt::assets().hasSymbol(c.name)) << c.name;
    }
    // Guards the configured list: a new advert needs a picture for both languages and an entry in
    // IDS, which supplies the address opened off Android.
    for (const auto& advert : vo::NubiAdsConfig::config())
        for (int lang : {1, 2}) {
            vo::GameData::lang = lang;
            EXPECT_TRUE(rt::assets().hasSymbol(ui::NubiAds::pictureName(advert.def))) << advert.def << " " << lang;
            EXPECT_TRUE(vo::NubiAdsConfig::IDS().count(advert.id)) << advert.id;
        }
}

TEST_F(HouseAdvertTest, TheStorePageOpensFromTheSignOnAndroidAndFromTheAdvertElsewhere) {
    android(true);
    ads->show();
    frames(14);
    EXPECT_TRUE(ads->downloadSign->visible());
    tap(400, 500);  // the advert itself does nothing here
    EXPECT_TRUE(ads->visible());
    tap(1600, 730);
    EXPECT_FALSE(ads->visible());
    ASSERT_EQ(opened->opened().size(), 1u);
    EXPECT_EQ(opened->opened()[0], "https://play.google.com/store/apps/details?id=org.hospitalgame.farm");

    android(false);
    // The second show takes the next advert in turn, which is why the address expected below
    // belongs to another game than the first.
    ads->show();
    frames(14);
    EXPECT_FALSE(ads->downloadSign->visible());
    tap(400, 500);
    EXPECT_FALSE(ads->visible());
    ASSERT_EQ(opened->opened().size(), 2u);
    EXPECT_EQ(opened->opened()[1], vo::NubiAdsConfig::IDS().at("org.hospitalgame.zoo"));
}

TEST_F(HouseAdvertTest, ThePromptOffersAVideoAndItsCloseButtonOnlyHidesIt) {
    android(false);
    const auto& prompt = ui::WatchVideo::getInstance();
    ASSERT_TRUE(prompt->btnClose);
    stage->addChild(prompt);
    int rewarded = 0;
    prompt->show([&] { ++rewarded; });
    EXPECT_TRUE(prompt->visible());
    // The centre is taken from the bounds on the stage, so the tap follows the button if the
    // layout moves.
    rt::Rect r = prompt->btnClose->getBounds(stage.get());
    tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_FALSE(prompt->visible());
    // The policy leaves this line when it is asked for an advert, so its absence shows that
    // closing goes no further than the prompt.
    EXPECT_FALSE(trace.contains("[controller::GDTController] 这里出插屏广告")) << "no video asked for";

    // A tap elsewhere asks the policy, which has no video off Android: hidden, no reward.
    prompt->show([&] { ++rewarded; });
    tap(960, 540);
    EXPECT_FALSE(prompt->visible());
    EXPECT_EQ(rewarded, 0);
    // The prompt is a shared instance, so it is taken off this test's stage.
    prompt->removeFromParent();
}

}  // namespace
}  // namespace hospital::test
