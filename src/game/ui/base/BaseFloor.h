#pragma once
// BaseFloor: the surface of a floor or a room. Its artwork has three named
// children: `containerView` (furniture, items and characters), `areaViews`
// (the placement markers of ui/disableShapes) and `bg` (the background).
//
// At its first addition to the stage the surface shifts every child 400 px
// right and shows its width + 800 (scroll rectangle), reads and removes the
// markers, and cuts `bg` into bitmap tiles of about 1.2 screen widths, of
// which update() attaches only those near the screen.
//
// The game screen gives it every dragged thing: handleEnter on each move
// (items, not characters or carts, are reported on "MOVE_CHECK") and
// handleDrop on each release or hand-back. handleDrop offers the item to the
// drop targets among containerView's children, top-most first (bubbles and
// balloons only to targets that take floaters); with no taker it places the
// item itself: into containerView, inside the bounds (400 px in from either
// end), out of the blocked areas, down onto the first floor line under it,
// then depth-sorted.
//
// Deriving a floor or a room: link the class to its artwork; set data in
// initData() and build in initUI(), each calling the base first. A floor is
// made through the class registry: its set-up runs in onConstructed(), which
// a subclass that overrides it calls first.
#include <memory>
#include <optional>
#include <vector>

#include "game/core/Listener.h"
#include "game/vo/DisableArea.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::disableShapes {
class DisableLine;
}

namespace hospital::ui::base {

class IDropHandler;
class InteractiveObj;

class BaseFloor : public rt::MovieClip {
public:
    static constexpr double MARGIN = 400;      // px of widening on either side
    static constexpr double FLOOR_HEIGHT = 1080;
    static constexpr double TILE_OVERLAP = 20;  // px each tile reaches into the next

    struct BgTile {
        std::shared_ptr<rt::Bitmap> view;
        double x = 0;      // in the floor
        double width = 0;  // px covered before the overlap
    };

    BaseFloor();
    ~BaseFloor() override;

    void onConstructed() override;

    std::vector<vo::DisableArea> disableAreas;
    std::vector<vo::DisableTrapezoid> disableTrapezoids;
    std::shared_ptr<rt::DisplayObjectContainer> container;       // searched for drop targets
    bool canSort = true;
    std::shared_ptr<rt::DisplayObjectContainer> childContainer;  // where floor placements go
    std::shared_ptr<rt::Sprite> bgLayer;
    std::vector<BgTile> bgs;

    // A start hook; empty.
    virtual void onStart() {}
    // Whether a drop target took the item.
    virtual bool canHandleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
    // A release (no last handler) or a hand-back (the holder that let it go).
    virtual void handleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
    // A drag moved over the surface.
    virtual void handleEnter(const vo::TouchedPointItem& item);
    // Hands a character to the escalator of containerView (nothing starts it).
    virtual void handleEscalator(InteractiveObj& person, int direction);
    // Gift wrapping of the item under a stage point (nothing starts it).
    virtual void handlePacker(rt::Point stagePoint, int paperFrame);
    // The first item, depth-first from the bottom-most child, whose bounds hold the stage point.
    virtual InteractiveObj* findInMc(const rt::DisplayObjectContainer& mc, rt::Point stagePoint);
    // Attaches the background tiles near the screen and detaches the others.
    virtual void update();

    // Whether the shift and initUI have run.
    bool isReady() const { return ready_; }
    // The right edge up to which placed items may reach (scroll rectangle's right minus the margin).
    double rightLimit() const;

protected:
    // Data of the subclass, set before its set-up (called from onConstructed).
    virtual void initData();
    // Once, at the first addition to the stage, after the shift.
    virtual void initUI();
    // The floor lines of one DisableLine marker.
    virtual void addLinesFromView(const disableShapes::DisableLine& marker);
    // The size whose width + 800 the surface shows; by default its drawn size before the shift.
    virtual rt::Point surfaceSize() const;
    // Lets the background tiles go whenever the surface leaves the stage and cuts them anew when it
    // comes back (a room kept for the application's life while shown now and then); call from initData.
    void releaseBackgroundOffStage();

private:
    void onAddedToStage(rt::Event&);
    void firstShow();
    void readMarkers();
    // Cuts bg into tiles once the screen's width is known.
    void tileBackground();
    void onResize(const rt::RecordPtr&);
    void placeOnSurface(InteractiveObj* item, rt::DisplayObject& view);

    rt::EventListener addedListener_;
    core::Listener::Callback resizeListener_;
    bool ready_ = false;
    bool waitingForWidth_ = false;
    rt::NodePtr pendingBg_;
    rt::NodePtr bgSource_;  // the drawing the tiles were cut from, while they may be cut again
    rt::EventListener leftListener_, backListener_;
};

}  // namespace hospital::ui::base
