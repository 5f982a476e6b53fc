#pragma once
// A 1920 x 1080 touch screen of 144 DPI (a dragged thing is raised 30 px)
// with the game's classes and artwork, sound on a fake, the frame clock,
// tweens and timers on the virtual clock, and a game screen of its own on the
// stage. Things to drag are plain boxes put on floor 1 at a screen point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "game/IPersonPanel.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"

namespace gameapp_test {

using hospital::GameApp;
using hospital::ui::base::BaseFloor;
using hospital::ui::base::InteractiveObj;

// An item whose footprint is a box standing on its origin; it remembers the actions it was told.
class Thing : public InteractiveObj {
public:
    explicit Thing(double w = 80, double h = 80, std::int32_t kind = 0) {
        type = kind;
        areaRect = rt::Rect{-w / 2, -h, w, h};
        graphics().beginFill(0xcc3366);
        graphics().drawRect(-w / 2, -h, w, h);
    }
    void doAction(const rt::RecordPtr& action) override {
        InteractiveObj::doAction(action);
        if (action) seen.push_back(action->string("type"));
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& a : seen) n += a == kind;
        return n;
    }
    std::vector<std::string> seen;
};

// The character panel as the game screen sees it: open or closed, idle or not.
class Panel : public rt::Sprite, public hospital::IPersonPanel {
public:
    bool handlePerson(InteractiveObj& person) override {
        if (!open) return false;
        taken.push_back(person.self());
        addChild(person.self());
        return true;
    }
    bool isIdle() override { return idle; }
    void closePanel() override { move(1); }
    // Raises "PersonPanelMove" on itself: -1 opening, 1 closing.
    void move(int dir);

    bool open = false;
    bool idle = false;
    std::vector<rt::NodePtr> taken;
};

rt::FakeAudioBackend& fakeAudio();

class GameAppTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

    GameAppTest();
    ~GameAppTest() override;

    // Runs frames of `ms` each: timers, sound, tweens, then the stage's frame (the frame clock).
    void frames(int n, std::uint32_t ms = FRAME_MS);
    // A box on floor 1 standing at a stage point, made after the input mapping (touch names).
    std::shared_ptr<Thing> thingAt(double sx, double sy, std::int32_t kind = 0);
    BaseFloor& floor1() const { return *game->floorVo(0).view(); }
    // Where a node's registration point is on the stage.
    static rt::Point onStage(const rt::DisplayObject& node) { return node.localToGlobal({0, 0}); }

    rt::TraceCapture trace;
    rt::clock::VirtualClock clock{1000};
    rt::DeviceInfo savedDevice = rt::device();
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    rt::InputInjector input{*stage};
    std::shared_ptr<Panel> panel;
    std::shared_ptr<GameApp> game;
};

}  // namespace gameapp_test
