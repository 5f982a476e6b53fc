#pragma once
// The game screen, one for the application's life: the four floors of the
// hall, a room shown in front of them, the camera that the finger slides
// sideways (with inertia, and a glide back when pulled past an end), and the
// drag routing of every finger: a "drag_start" from anything below moves the
// dragged thing into the drag layer, where it follows its own pointer while
// the shown place hears handleEnter and the item "DragMove"; the release
// goes to the open character panel or to the place's handleDrop. Near the
// screen's left and right edges a drag scrolls the camera.
//
// Layers, bottom to top: view (the floors), storeLayer (the room), the
// character panel, dragLayer, viewDarkLayer, storeDarkLayer (the night
// layers, no input), effectLayer, darkLayer (the fade).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ClipActivity.h"
#include "game/core/Listener.h"
#include "game/vo/FloorVo.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/base/geom.h"
#include "runtime/display/container.h"
#include "runtime/display/event.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {
class BaseFloor;
class DarkLayer;
class IDropHandler;
class InteractiveObj;
}  // namespace hospital::ui::base

namespace hospital::ui::stores {
class StoreSwitch;
}
namespace hospital::ui::base {
class LiftRide;
}

namespace hospital {

class IPersonPanel;

class GameApp : public ClipActivity {
public:
    static constexpr int FLOORS = 4;
    static constexpr double HALL_WIDTH = 6800;
    static constexpr double MARGIN = 400;        // the floors' content is drawn this far right
    static constexpr double START_X = -2408;     // the hall's first view, on every floor
    static constexpr double FLOOR_HEIGHT = 1080;
    static constexpr double PANEL_X = 1175;
    static constexpr double PANEL_OPEN_Y = -113;  // the scene's y while the panel is open
    static constexpr double PANEL_SLIDE_SPEED = 1.32;  // px/ms, also the vertical floor slide
    static constexpr double MAX_SPEED = 8;        // px/ms of a flick
    static constexpr double MIN_SPEED = 0.1;      // px/ms below which coasting stops
    static constexpr double GLIDE_SECONDS = 0.2;  // back to a bound
    static constexpr double AUTO_SCROLL_SPEED = 2;   // px/ms at the screen's edge
    static constexpr double AUTO_SCROLL_BAND = 0.2;  // of the screen's width from either edge
    static constexpr double SMOKE_SCALE = 0.65;
    static constexpr double DRAG_ZONE = 100;         // px at the top and bottom of the screen
    static constexpr double DRAG_ZONE_MS = 1000;
    static constexpr double SNAP_SECONDS = 0.3;
    static constexpr double TOUR_SECONDS = 8;
    static inline const std::array<const char*, FLOORS> FLOOR_NAME = {"一层", "二层", "三层", "四层"};

    // The one game screen, made on first use.
    static const std::shared_ptr<GameApp>& getInstance();
    // The character panel's maker, set by the panel's package; none: the game runs without a panel.
    static inline std::function<std::shared_ptr<rt::DisplayObject>()> makePersonPanel;

    GameApp();
    ~GameApp() override;

    void onStart(const rt::RecordPtr& data = nullptr) override;
    // Registers onTick on the frame clock (nothing calls it).
    void startTask();
    // Leaving the game for a new start screen changes nothing of the game screen.
    void destroy() {}

    // Moves the shown room, else the hall, by delta: with allowLimit (a finger) past an end
    // with resistance, else clamped to the ends. Only "x" moves.
    void moveFloors(const std::string& prop, double delta, bool allowLimit = false);
    // Ends every drag as its release would, oldest first.
    void releaseAllDrag();
    // Back from the shown room to its floor, through the fade.
    void back2Hall();

    // --- features that nothing starts
    // The first-run tour: the second floor glides by for 8 s, then the view comes back; no input meanwhile.
    void startTour();
    // Slides the floors vertically by one floor per step (+1 up the building) at 1.32 px/ms.
    void slideFloors(int floors);
    // The escalator's hand-over: the character goes to the floor `direction` away and the view follows.
    void handleEscalatorPerson(ui::base::InteractiveObj& person, int direction);
    // Whether the camera slide may go vertical at its first move (it never does).
    bool allowVerticalSlide = false;
    // Whether a drag held at the top or bottom of the screen rides a floor (it never does).
    bool useDragZones = false;

    // --- state, readable by tests and the places
    int curFloor() const { return curFloor_; }
    void setCurFloor(int floor);
    const vo::FloorVo& floorVo(int index) const { return *floorVos_[static_cast<std::size_t>(index)]; }
    double cameraX() const;
    double lowerBound() const;  // the left-most x of the shown place (its right end on screen)
    double upperBound() const { return -MARGIN; }
    bool isSliding() const { return isSliding_; }
    bool isGliding() const { return gliding_; }
    double speed() const { return speed_; }
    double dragAutoSpeed() const { return dragAutoSpeed_; }
    const std::vector<vo::TouchedPointItemPtr>& dragedArr() const { return dragedArr_; }
    bool isTouring() const { return touring_; }
    // The place that takes drags: the shown room, else the current floor.
    ui::base::BaseFloor* currentPlace() const;
    ui::base::DarkLayer* currentDark() const;

    std::shared_ptr<rt::Sprite> view, storeLayer, dragLayer, viewDarkLayer, storeDarkLayer, effectLayer, darkLayer;
    std::shared_ptr<rt::DisplayObject> personPanel;
    double screenWidth = 0;
    double minX = 0, maxX = 0;
    double factor = 1;

    // The switch between the hall and the rooms, and the lift's ride (made in init).
    ui::stores::StoreSwitch* storeSwitch() const { return stores_.get(); }
    ui::base::LiftRide* liftRide() const { return lift_.get(); }

protected:
    // The room shown in front of the hall, its night layer and its scroll range.
    std::shared_ptr<ui::base::BaseFloor> curStore;
    std::shared_ptr<ui::base::DarkLayer> curStoreDark;
    double storeMinX = 0;

private:
    class Hosts;
    friend class Hosts;

    struct MoveObj {
        double x = 0, value = 0;
    };
    struct PersonMovedInfo {
        double distance = 0, dir = 0, val = 0;
    };

    void onAdded(rt::Event& event);
    void init();
    void onResize(const rt::RecordPtr&);
    void setCameraX(double x);
    void setFloorsY(double floor1Y);
    IPersonPanel* panel() const;

    // camera slide
    void onDown(rt::Event& event);
    void onSlideMove(rt::Event& event);
    void onSlideUp(rt::Event& event);
    void doTick(const rt::RecordPtr& tick);
    void glideTo(double bound);
    void snapToFloor();

    // drag routing
    void onDragStart(rt::Event& event);
    void onDragMove(rt::Event& event);
    void onDragStop(rt::Event& event);
    void onDragDrop(rt::Event& event);
    void checkDrag(const rt::RecordPtr& tick);
    void endDrag(const vo::TouchedPointItemPtr& record);
    void leaveDrag(const vo::TouchedPointItemPtr& record);
    bool eatenOnMove(const vo::TouchedPointItemPtr& record);
    void stopDragListening();
    bool isDragging(const rt::DisplayObject* view) const;

    // the scene's slide with the panel
    void onPersonPanelMove(rt::Event& event);
    void personMove(const rt::RecordPtr& tick);
    void autoBack(const rt::RecordPtr& tick);

    // vertical slide of the floors
    void floorSlide(const rt::RecordPtr& tick);

    // game events
    void onLamp(rt::Event& event);
    void onShowSmoke(rt::Event& event);
    void onUnlockEffect(rt::Event& event);
    void onUnlockEffect2(rt::Event& event);
    void onUnlockComplete(rt::Event& event);
    void onTreatEye(rt::Event& event);
    void onXianWeiJing(rt::Event& event);
    void onPlayAnimation(rt::Event& event);
    void onEnterStore(rt::Event& event);
    void onPersonInDoor(rt::Event& event);
    void onEvIndicator(rt::Event& event);
    void onEv(rt::Event& event);
    void onBalloonBombed(rt::Event& event);
    void onShowEgg(rt::Event& event);
    void onTickTask(const rt::RecordPtr& tick);

    // Stops the scene's slide with the panel and its automatic close; the scene back at y 0.
    void stopPanelSlide();

    std::array<std::unique_ptr<vo::FloorVo>, FLOORS> floorVos_;
    std::unique_ptr<Hosts> hosts_;
    std::unique_ptr<ui::stores::StoreSwitch> stores_;
    std::unique_ptr<ui::base::LiftRide> lift_;
    int curFloor_ = 0;
    bool initialised_ = false;

    // camera slide
    bool isSliding_ = false;
    bool slideByMouse_ = false;
    int touchedId_ = 0;
    rt::Point touchedPt_, lastPt_, curPt_;
    double curVal_ = 0;
    double speed_ = 0;
    int slideDir_ = 0;  // 0 not yet moved, 1 sideways, 2 vertical
    bool gliding_ = false;
    bool ticking_ = false;
    std::shared_ptr<MoveObj> moveObj_ = std::make_shared<MoveObj>();
    rt::TweenPtr glide_;

    // drags
    std::vector<vo::TouchedPointItemPtr> dragedArr_;
    double dragAutoSpeed_ = 0;
    rt::Point lastDragPoint_;
    double zoneMs_ = 0;

    // panel slide
    PersonMovedInfo personMovedInfo_;

    // vertical floor slide
    double floorSlideLeft_ = 0;
    int floorSlideTarget_ = 0;
    bool floorSliding_ = false;
    bool touring_ = false;
    rt::TweenPtr tour_;
};

}  // namespace hospital
