// The lift and a room on the game screen itself: a tap on a floor button
// rides to that floor, two taps on a door lead into its room, the back
// button leads out again.
#include <gmock/gmock.h>

#include "game/gameapp/gameapp_fixture.h"
#include "game/ui/base/Door.h"
#include "game/ui/stores/Store.h"
#include "game/vo/FloorVo.h"

namespace gameapp_test {
namespace {

// Drives the whole game through simulated touches, where the other navigation tests build single
// parts.
class NavGameTest : public GameAppTest {
protected:
    // The index counts from 0 while part names such as "ev1" count from 1. Both lookups are
    // dereferenced unchecked, so the names must exist.
    rt::DisplayObjectContainer& inFloor(int index, const std::string& name) {
        auto box = game->floorVo(index).view()->getChildByNameAs<rt::DisplayObjectContainer>("containerView");
        return *box->getChildByNameAs<rt::DisplayObjectContainer>(name);
    }
    void tapAt(rt::Point p, int finger) {
        input.down(p.x, p.y, finger);
        input.up(p.x, p.y, finger);
        frames(1);
    }
};

TEST_F(NavGameTest, TheLiftRidesToTheChosenFloorAndADoorLeadsIntoItsRoomAndBack) {
    auto& indicator = *inFloor(0, "ev1").getChildByNameAs<rt::DisplayObjectContainer>("indicator");
    tapAt(onStage(*indicator.getChildByName("f2")), 1);
    frames(48);
    EXPECT_EQ(game->curFloor(), 1);
    // Upper floors are stacked above, so riding up one floor moves the old one down by a full
    // height, 1080.
    EXPECT_DOUBLE_EQ(game->floorVo(1).y(), 0);
    EXPECT_DOUBLE_EQ(game->floorVo(0).y(), 1080);
    EXPECT_TRUE(game->view->mouseChildren());
    EXPECT_TRUE(trace.contains("[LOG]开始计时事件二层计时"));

    // Scrolls the floor sideways to bring the door on screen; the two assertions stop the test if
    // the tap point would miss the 1920 px width.
    game->moveFloors("x", -700);
    auto& door = dynamic_cast<hospital::ui::base::Door&>(inFloor(1, "menZhenDoor"));
    rt::Point inside = door.localToGlobal({(door.minX + door.maxX) / 2, door.positionY - 150});
    ASSERT_GT(inside.x, 0);
    ASSERT_LT(inside.x, 1920);
    tapAt(inside, 2);
    EXPECT_TRUE(door.isOpened());
    tapAt(inside, 3);
    frames(14);
    // The cast doubles as the check that the current place is now a room and no longer a floor.
    auto* room = dynamic_cast<hospital::ui::stores::Store*>(game->currentPlace());
    ASSERT_TRUE(room);
    EXPECT_DOUBLE_EQ(room->viewWidth, 3800);
    EXPECT_FALSE(game->view->visible());
    EXPECT_DOUBLE_EQ(game->lowerBound(), game->screenWidth - 3800 - 400);
    EXPECT_TRUE(trace.contains("[LOG]门诊进入"));
    frames(24);

    game->back2Hall();
    frames(14);
    // Leaving returns to the floor the room was entered from, the second, with its view shown
    // again.
    EXPECT_EQ(game->currentPlace(), game->floorVo(1).view().get());
    EXPECT_TRUE(game->view->visible());
    EXPECT_TRUE(trace.contains("[LOG]门诊退出"));
}

}  // namespace
}  // namespace gameapp_test
