#pragma once
// InteractiveObj: everything the child can pick up. A timeline clip that
//  - starts a drag when pressed: "SELECTED" to itself, then a bubbling
//    "drag_start" (events::DragEvent) that the game screen catches;
//  - hears the drag-phase actions through doAction ("SELECTED", "RELEASED",
//    "DragStart", "DragMove", "DragStop", "Handled", "inHand", ...);
//  - runs its own motions (falls under gravity with rebounds, slides
//    sideways) on its own millisecond clock, once per displayed frame, on the
//    stage or not and while the frame clock Ticker is paused;
//  - remembers where it was first picked up and returns there (reborn);
//  - measures its valid rectangle, the geometry of every drop test;
//  - can be handed back by a holder: a move that ends with "drag_drop".
//
// Deriving an item: subclass, set `type` (and gravity, areaRect,
// bottomOffset, destroyable, ... as the kind needs) in the constructor, link
// the class to its artwork (hospital::link<T>("ui.f1.Thing")). Overrides of
// doAction, destroy and reborn call the base first.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Listener.h"
#include "game/vo/PropVo.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/base/geom.h"
#include "runtime/base/value.h"
#include "runtime/display/event.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class IDropHandler;

class InteractiveObj : public rt::MovieClip {
public:
    // Where the item was first picked up.
    struct BornInfo {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
        std::weak_ptr<rt::DisplayObject> parent;
        double times = 0;  // ms waited during a return
    };

    // What runs once every motion of a scripted move has ended. With an owner
    // (`thisObj`), it is dropped when the owner is gone by then.
    struct MoveCompletion {
        std::function<void()> callback;
        std::weak_ptr<const void> thisObj;
        bool hasOwner = false;
        bool handBack = false;  // the completion of a hand-back (ends with "drag_drop")
    };

    // A drag-phase action record {type}.
    static rt::RecordPtr action(const std::string& type) { return rt::Record::make({{"type", type}}); }

    InteractiveObj();
    ~InteractiveObj() override;

    // --- fields, in the order the kinds set them
    std::int32_t type = 0;              // a Constant::TYPE_… id; 0 for an item no target tests by kind
    std::vector<vo::PropVo> propsVo;    // pending motions, run in list order each frame
    std::optional<BornInfo> bornInfo;   // the birthplace, once pressed
    double inHandLimit = 50;            // largest width or height kept in a character's hand
    bool destroyable = true;            // false: rubbish bins refuse it
    int gravity = 1;                    // 1 falls, -1 rises (bubbles, balloons)
    double bottomOffset = 0;            // px of the valid rectangle's bottom a surface may sink below its lines
    bool isMedicine = false;            // cures a sad character
    std::string _clickSoundId = "FX_CLICK";
    std::optional<rt::Rect> areaRect;   // fixed footprint in own coordinates, in place of the drawn bounds
    std::optional<MoveCompletion> moveCompleteCallback;
    bool canPack = true;                // gift wrapping may wrap it

    // --- virtual operations
    // Whether the microwave heats it.
    virtual bool canWeiBo() { return false; }
    // On the stage, with its bounds meeting the screen.
    virtual bool isInView();
    // No "x" or "y" motion pending.
    virtual bool isStatic();
    // The motion clock, once per displayed frame.
    virtual void handleEnterFrame(rt::Event& event);
    // Records the birthplace unless one is recorded.
    virtual void createBornInfo();
    virtual bool canBreakup() { return false; }
    // A long fall ended: plays the breaking sound (kinds leave pieces behind).
    virtual void breakup();
    // Run first by reborn (food forgets it was eaten, a cup empties).
    virtual void reset() {}
    // Back to the birthplace: hidden there for 1000 ms of frame-clock time,
    // then dropping in from 100 px above. Without a birthplace only a trace line.
    virtual void reborn();
    // Whether reborn takes the item away from where it lies: back into a
    // birthplace that still stands, or out of the scene. A rubbish bin takes
    // nothing that would stay in it for good.
    virtual bool leavesWhenReborn() const;
    // The frame-clock tick of a return.
    virtual void doReborn(const rt::RecordPtr& tick);
    // Ends the press handler: the item can no longer be picked up; its motions go on.
    virtual void destroy();
    // A drag-phase action {type}; null does nothing.
    virtual void doAction(const rt::RecordPtr& action);
    // The item's footprint (areaRect or drawn bounds, unscaled, unrotated, at
    // its position) in the coordinates of `target`.
    virtual rt::Rect getValidRect(const rt::DisplayObject& target) const;
    // Scripted moves in the parent's coordinates, queued behind pending ones;
    // the completion replaces any earlier one and runs once all motions end.
    virtual void moveTo(double x, double y, std::function<void()> callback = {},
                        const std::shared_ptr<const void>& thisObj = nullptr);
    virtual void moveBy(double dx, double dy, std::function<void()> callback = {},
                        const std::shared_ptr<const void>& thisObj = nullptr);
    // Hand-back: a bubbling "drag_drop" naming the holder that let the item go.
    virtual void releaseSelf(IDropHandler* handler);
    virtual void moveToAndRelease(rt::Point point, IDropHandler* handler);
    // Drops every pending "x" and "y" motion (a turn and the completion stay).
    virtual void stopMove();
    // Forgets what the item was doing where it stood: every pending motion,
    // its vertical speed and the stored completion (a drag takes it away).
    void forgetMoves();
    virtual void rotateBy(double degrees);
    virtual void rotateTo(double degrees);
    virtual void moveByAndRelease(rt::Point offset, IDropHandler* handler);
    // Gift wrapping (nothing starts it): counts a wrap, records the birthplace
    // and puts a gift box holding the item in its place, centred on its valid
    // rectangle, then raises "drag_drop" for the box and plays its wrapping.
    virtual void doPack(int paperFrame);
    // Plays "PACK_ANI" once on the item.
    virtual void giftIn();
    // Makes the gift box showing the paper's frame and holding the item (set by the box's class).
    static inline std::function<std::shared_ptr<InteractiveObj>(InteractiveObj& item, int paperFrame)> makeGiftBox;
    // A new item of the same class at the birthplace's transform, then at this one's place and scale.
    virtual std::shared_ptr<InteractiveObj> clone();

    // --- state of the drag
    // Between "DragStart" and "DragStop" / "RELEASED" / "Handled": held by a finger.
    bool isDragged() const;
    // The pointer of the last press that started a drag of the item.
    int dragPointerId() const { return dragPointerId_; }
    // Whether the press handler is registered.
    bool isPressable() const { return pressable_; }

protected:
    // The press: stops the event, plays the click, records the birthplace,
    // drops the motions, tells itself "SELECTED" and raises "drag_start".
    virtual void onDown(rt::Event& event);

    // The milliseconds the last clock pass covered.
    std::uint32_t lastStamp() const { return lastStamp_; }

private:
    void runMotions(std::uint32_t dt);
    // Steps one motion; true when it has ended.
    bool stepY(vo::PropVo& motion, double dt);
    bool stepX(vo::PropVo& motion, double dt);
    bool stepRotation(vo::PropVo& motion, double dt);
    void killScaleTweens();
    void tweenScale(double to);
    void clearMotions();
    void dropHandBack();
    void leaveTicker();

    rt::EventListener pressListener_, frameListener_;
    core::Listener::Callback tickListener_;
    double yspeed_ = 0;
    std::uint32_t lastStamp_ = 0;
    bool pressable_ = false;
    bool rebornListening_ = false;
    bool dragged_ = false;
    int dragPointerId_ = vo::Constant::DEFAULT_TOUCHED_ID;
};

}  // namespace hospital::ui::base
