#pragma once
// The closed furniture on the fixture place, built from the game's own
// artwork (their doors, holders, hangers and props as drawn), with the drag
// of the game screen played by the harness.
#include <memory>
#include <string>

#include "game/vo/Constant.h"
#include "objects_fixture.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/pointer.h"
#include "support/drag_harness.h"

namespace objects_test {

class CabinetsTest : public ObjectsTest {
protected:
    CabinetsTest() {
        for (const char* name : {"FX_DOOR", "FX_DOOR2", "FX_SWITCH_DOOR", "FX_MA_TONG_GAI"}) fakeAudio().addSound(name);
        floor = makeFloor();
        rt::assets().useForClasses();  // the pieces, their garments and coins are the game's own
        harness = std::make_unique<testsupport::DragHarness>(*stage, *floor);
    }

    // A piece of the game's artwork standing in the place with its origin at stage point (x, y).
    template <class T>
    std::shared_ptr<T> place(const std::string& className, double x = 1000, double y = 600) {
        auto piece = rt::nodeAs<T>(rt::assets().instantiate(className));
        if (!piece) return nullptr;
        rt::Point at = floor->childContainer->globalToLocal({x, y});
        piece->setPosition(at.x, at.y);
        floor->childContainer->addChild(piece);
        return piece;
    }

    // The stage point of a point in a node's coordinates.
    static rt::Point onStage(const rt::DisplayObject& node, rt::Point local = {0, 0}) {
        return node.localToGlobal(local);
    }

    // A tap near the left edge of a part, half-way down (an open door's left wing).
    void tapOn(const rt::DisplayObject& part, int finger = -1) {
        rt::Rect r = part.getBounds(stage.get());
        rt::InputInjector(*stage).tap(r.x + 12, r.y + r.height / 2, finger);
    }

    // A press on a hidden coin finds it (its analytics event) and starts its drag.
    void expectFoundByAPress(const rt::NodePtr& coin, const std::string& event) {
        ASSERT_TRUE(coin);
        rt::TraceCapture trace;
        rt::Rect r = coin->getBounds(stage.get());
        rt::InputInjector(*stage).down(r.x + r.width / 2, r.y + r.height / 2);
        EXPECT_TRUE(trace.contains("[LOG]" + event));
        ASSERT_EQ(harness->drags.size(), 1u);
        EXPECT_EQ(harness->drags[0]->view, coin);
    }

    // An item of the kind with its valid rectangle's bottom centre at (centre, bottom) of `space`, let go there.
    std::shared_ptr<Box> dropAt(const rt::DisplayObject& space, double centre, double bottom, double w = 40,
                                double h = 40, std::int32_t kind = 0) {
        auto item = std::make_shared<Box>(w, h, kind);
        rt::Point at = floor->childContainer->globalToLocal(space.localToGlobal({centre, bottom}));
        item->setPosition(at.x, at.y);
        floor->childContainer->addChild(item);
        floor->handleDrop(dragOf(item));
        return item;
    }

    // Whether a node lies somewhere inside another.
    static bool inside(const rt::DisplayObject& node, const rt::DisplayObject& holder) {
        for (const rt::DisplayObjectContainer* p = node.parent(); p; p = p->parent())
            if (p == &holder) return true;
        return false;
    }

    int played(const std::string& sound) const {
        int n = 0;
        for (const auto& e : fakeAudio().events())
            n += e.kind == rt::FakeAudioBackend::Event::Kind::Start && e.name == sound;
        return n;
    }

    std::shared_ptr<BaseFloor> floor;
    std::unique_ptr<testsupport::DragHarness> harness;
};

}  // namespace objects_test
