// Input mapping, the screen life cycle and analytics.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ClipActivity.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"

namespace hospital::ui {
// A screen of the ui package.
class TestScene : public ClipActivity {
public:
    void say(int n) { log("state", getState(), n); }
};
}  // namespace hospital::ui

namespace {

using hospital::MouseTouch;
using hospital::vo::Constant;

// Notes the pointer id of each press: the finger's id for a touch, DEFAULT_TOUCHED_ID for the
// mouse.
struct Presses {
    std::vector<int> ids;
    void onDown(rt::Event& e) { ids.push_back(MouseTouch::pointerId(e)); }
};

// Both the device record and MouseTouch's choice of event names are global, so the fixture changes
// them for one test and puts them back afterwards.
class MouseTouchTest : public ::testing::Test {
protected:
    MouseTouchTest() {
        button->graphics().beginFill(0xff0000);
        button->graphics().drawRect(0, 0, 100, 100);
        stage->addChild(button);
    }
    ~MouseTouchTest() override {
        // The device must be restored before init(), which picks the names from it.
        rt::device() = saved;
        MouseTouch::init(*stage);  // a desktop again: mouse names
    }
    // Changes the record only. MouseTouch takes no notice until its next init().
    void device(const char* os, bool touch) {
        rt::device().os = os;
        rt::device().touchSupported = touch;
    }
    // A fresh binding each time, which works for removal because listeners are matched by object
    // and method.
    rt::EventListener onDown() { return rt::bind(&presses, &Presses::onDown); }

    rt::DeviceInfo saved = rt::device();
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600);
    std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
    // Takes the stage by reference, so stage has to be declared above it.
    rt::InputInjector input{*stage};
    Presses presses;
};

TEST_F(MouseTouchTest, AfterInitOnATouchDeviceEachFingerReachesAMouseDownListener) {
    device("Android 13", true);
    rt::TraceCapture trace;
    MouseTouch::init(*stage);
    EXPECT_TRUE(MouseTouch::isNative());
    EXPECT_TRUE(trace.contains("MultiTouch 启用"));
    MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, onDown());
    // The caller asked for MOUSE_DOWN, but the listener stands under the touch name alone, so a
    // press can't be reported twice.
    EXPECT_TRUE(button->hasEventListener(rt::TouchEvent::TOUCH_BEGIN));
    EXPECT_FALSE(button->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    input.down(10, 10, 0);
    input.down(50, 50, 1);
    EXPECT_EQ(presses.ids, (std::vector<int>{0, 1}));
}

TEST_F(MouseTouchTest, MouseNamesStayBeforeInitOnWindowsAndWithoutTouch) {
    struct Case {
        const char* os;
        bool touch;
        bool init;
    };
    // One row for each reason to keep mouse names: init() not called since the device changed,
    // Windows even with touch, and a device without touch.
    const Case cases[] = {{"Android 13", true, false}, {"Windows 10", true, true}, {"Linux", false, true}};
    for (const Case& c : cases) {
        MouseTouch::init(*stage);  // no touch from the fixture's desktop: mouse names
        device(c.os, c.touch);
        // The second row gets here with touch names on, since the first left its Android record in
        // place for the init() above. This call therefore has to switch them off again, not merely
        // leave them.
        if (c.init) MouseTouch::init(*stage);
        EXPECT_FALSE(MouseTouch::isNative()) << c.os;
        EXPECT_EQ(MouseTouch::eventName(rt::MouseEvent::MOUSE_DOWN), rt::MouseEvent::MOUSE_DOWN) << c.os;
    }
    MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, onDown());
    // A mouse press has no finger id, so the listener sees the default one.
    input.down(10, 10);
    EXPECT_EQ(presses.ids, (std::vector<int>{Constant::DEFAULT_TOUCHED_ID}));
}

TEST_F(MouseTouchTest, TheNameTable) {
    device("Android 13", true);
    MouseTouch::init(*stage);
    // A name outside the table comes back unchanged, as the last row shows.
    const std::pair<const char*, const char*> cases[] = {
        {rt::MouseEvent::MOUSE_DOWN, rt::TouchEvent::TOUCH_BEGIN}, {rt::MouseEvent::MOUSE_MOVE, rt::TouchEvent::TOUCH_MOVE},
        {rt::MouseEvent::MOUSE_UP, rt::TouchEvent::TOUCH_END},     {rt::MouseEvent::CLICK, rt::TouchEvent::TOUCH_TAP},
        {rt::MouseEvent::ROLL_OUT, rt::TouchEvent::TOUCH_OUT},     {rt::MouseEvent::ROLL_OVER, rt::TouchEvent::TOUCH_OVER},
        {"other", "other"},
    };
    for (auto [mouse, touch] : cases) EXPECT_EQ(MouseTouch::eventName(mouse), touch);
}

// MOUSE_DOWN is registered under its mouse name and removed after init() has switched to touch
// names. Translating the name by the current mode would look for TOUCH_BEGIN and leave the old
// listener behind. MOUSE_UP, registered after the switch, has to be found under TOUCH_END.
TEST_F(MouseTouchTest, ARemovalRemovesWhatWasRegisteredEvenAfterInit) {
    MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_DOWN, onDown());
    device("Android 13", true);
    MouseTouch::init(*stage);
    MouseTouch::addEventListener(*button, rt::MouseEvent::MOUSE_UP, onDown());
    MouseTouch::removeEventListener(*button, rt::MouseEvent::MOUSE_DOWN, onDown());
    EXPECT_FALSE(button->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(button->hasEventListener(rt::TouchEvent::TOUCH_END));
    MouseTouch::removeEventListener(*button, rt::MouseEvent::MOUSE_UP, onDown());
    EXPECT_FALSE(button->hasEventListener(rt::TouchEvent::TOUCH_END));
}

// Runs each list of calls on a screen and compares the final state. Pause and resume count only
// once the screen has started: before a start they leave it unset, and after a stop they leave it
// stopped. A second pause or a tick doesn't move a paused screen, and both start and resume bring
// it back to started.
TEST(ClipActivity, StateMachine) {
    using Op = void (*)(hospital::IActivity&);
    // Lambdas without captures convert to the plain function pointer Op, so a case can list its
    // calls as data.
    const Op start = [](hospital::IActivity& a) { a.onStart(); };
    const Op restart = [](hospital::IActivity& a) { a.onRestart(); };
    const Op pause = [](hospital::IActivity& a) { a.onPause(); };
    const Op resume = [](hospital::IActivity& a) { a.onResume(); };
    const Op stop = [](hospital::IActivity& a) { a.onStop(); };
    const Op tick = [](hospital::IActivity& a) { a.onTick(rt::Record::make()); };
    struct Case {
        std::vector<Op> ops;
        unsigned state;
    };
    const Case cases[] = {
        {{}, Constant::STATE_UNSET},
        {{pause}, Constant::STATE_UNSET},
        {{resume}, Constant::STATE_UNSET},
        {{start}, Constant::STATE_STARTED},
        {{start, resume}, Constant::STATE_STARTED},
        {{start, pause}, Constant::STATE_PAUSED},
        {{start, pause, pause, tick}, Constant::STATE_PAUSED},
        {{start, pause, resume}, Constant::STATE_STARTED},
        {{start, stop}, Constant::STATE_STOPPED},
        {{start, stop, pause}, Constant::STATE_STOPPED},
        {{start, stop, resume}, Constant::STATE_STOPPED},
        {{start, pause, stop}, Constant::STATE_STOPPED},
        {{stop, restart}, Constant::STATE_STARTED},
        {{start, pause, start}, Constant::STATE_STARTED},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new screen for each case, so no state carries over from the one before.
        auto screen = std::make_shared<hospital::ui::TestScene>();
        for (Op op : cases[i].ops) op(*screen);
        EXPECT_EQ(screen->getState(), cases[i].state) << "case " << i;
    }
}

TEST(ClipActivity, LogsUnderTheScreensClassName) {
    rt::TraceCapture trace;
    auto screen = std::make_shared<hospital::ui::TestScene>();
    screen->onStart();
    screen->say(7);
    // The 1 is the started state. The exact comparison also shows that onStart() traces nothing
    // itself.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"[ui::TestScene] state 1 7"}));
}

// Writes each call down as text. LogApp takes ownership of the fake, so the log lives in the test
// and is reached through a pointer.
class FakeAnalytics : public hospital::AnalyticsExtension {
public:
    explicit FakeAnalytics(std::vector<std::string>* calls) : calls_(calls) {}
    void start(const std::string& key, const std::string& version) override {
        calls_->push_back("start " + key + " " + version);
    }
    void logEvent(const std::string& name, const rt::RecordPtr&) override { calls_->push_back("event " + name); }
    void beginTimedEvent(const std::string& name) override { calls_->push_back("begin " + name); }
    void endTimedEvent(const std::string& name) override { calls_->push_back("end " + name); }

private:
    std::vector<std::string>* calls_;
};

TEST(LogApp, TracesEveryCallAndSendsOnlyWhereSupported) {
    hospital::LogApp analytics;
    std::vector<std::string> calls;
    // The same calls run once without an extension and once with one, so the two traces can be
    // compared.
    auto run = [&] {
        analytics.init();
        analytics.logEvent("开始按钮");
        analytics.startTimer("一层计时");
        analytics.stopTimer("一层计时");
    };
    // Three lines for four calls: init() leaves no trace.
    const std::vector<std::string> lines = {"[LOG]开始按钮", "[LOG]开始计时事件一层计时", "[LOG]停止计时事件一层计时"};
    {
        // The block ends this capture before the second one starts.
        rt::TraceCapture trace;
        EXPECT_FALSE(analytics.isSupported());
        run();
        EXPECT_EQ(trace.lines(), lines);
    }
    // From here on the calls are also sent. Those of the first run aren't sent later, so the list
    // below holds the four of the second run alone.
    analytics.setExtension(std::make_unique<FakeAnalytics>(&calls));
    rt::TraceCapture trace;
    run();
    EXPECT_EQ(trace.lines(), lines);
    // init() reaches the extension as start() with the app key and version, and the event names
    // arrive without the [LOG] prefix of the trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"start " + std::string(hospital::LogApp::appKey()) + " 1.0.0",
                                               "event 开始按钮", "begin 一层计时", "end 一层计时"}));
}

}  // namespace
