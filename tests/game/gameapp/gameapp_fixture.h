#pragma once
// A 1920 x 1080 touch screen of 144 DPI (a dragged thing is raised 30 px)
// with the game's classes and artwork, sound on a fake, the frame clock,
// tweens and timers on the virtual clock, and a game screen of its own on the
// stage. Things to drag are plain boxes put on floor 1 at a screen point.
#include <memory>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "game/IPersonPanel.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "support/box_item.h"
#include "support/stage_test.h"

namespace gameapp_test {

using hospital::GameApp;
using hospital::ui::base::BaseFloor;
using hospital::ui::base::InteractiveObj;

// A pink box to drag, 80 x 80 unless told.
class Thing : public testsupport::BoxItem {
public:
    explicit Thing(double w = 80, double h = 80, std::int32_t kind = 0) : BoxItem(w, h, kind, 0xcc3366) {}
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

class GameAppTest : public testsupport::StageTest {
protected:
    GameAppTest();
    ~GameAppTest() override;

    // A box on floor 1 standing at a stage point, made after the input mapping (touch names).
    std::shared_ptr<Thing> thingAt(double sx, double sy, std::int32_t kind = 0);
    BaseFloor& floor1() const { return *game->floorVo(0).view(); }
    // Where a node's registration point is on the stage.
    static rt::Point onStage(const rt::DisplayObject& node) { return node.localToGlobal({0, 0}); }

    rt::TraceCapture trace;
    rt::DeviceInfo savedDevice = rt::device();
    std::shared_ptr<Panel> panel;
    std::shared_ptr<GameApp> game;
};

}  // namespace gameapp_test
