#pragma once
// Person: a character the child plays with. It is a draggable item and a drop
// target at once (an InteractiveContainer). Its drawn parts are children
// under fixed names (see SmallPerson); frame N of every body part and face
// belongs to character N (its `skin`, 1..13), frame g of the clothes to
// garment g (its `cloth`).
//
// - Status: one face shows at a time (normal, happy, talk, eat, sleep, sad).
//   HAPPY and TALK go back to NORMAL after 2000 ms of frame-clock time; SAD
//   holds until medicine is given. Braces freeze the shown face on the grin
//   while the real status goes on changing.
// - Drops: a dropped item is taken by the first rule that matches, in this
//   order: cure, fall ill, dress, mask, glasses, braces, hat, grip, eat,
//   hand, head (handleDrop). A kept item (worn, swallowed) lives outside the
//   display tree until it is given back.
// - Worn hat, glasses, mask and braces answer a press: the kept item is
//   handed into a drag under the finger.
// - Reactions: the eyes turn red some time after set-up (at most six
//   characters at once) and a need bubble shows now and then until they are
//   treated; food and drinks dragged near the mouth are followed with the
//   eyes and eaten or drunk ("FOOD_MOVE"); the nearer arm turns toward an
//   item dragged past ("MOVE_CHECK").
// - Set-up runs once, when the character first reaches the stage.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Listener.h"
#include "game/ui/base/InteractiveContainer.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class RedEye;
class EatMouth;

class Person : public InteractiveContainer {
public:
    // Statuses.
    static constexpr int NORMAL = 1;
    static constexpr int HAPPY = 2;
    static constexpr int EAT = 3;
    static constexpr int SLEEP = 4;
    static constexpr int TALK = 5;
    static constexpr int SAD = 6;
    static constexpr int WAIT_EAT = 7;

    static constexpr int PEOPLE = 13;          // characters are numbered 1..PEOPLE
    static constexpr int DEFAULT_CLOTH = 25;   // the garment of a character without a name
    static constexpr double BACK_TO_NORMAL_MS = 2000;

    // The need bubble's states.
    static constexpr int NEED_STATUS_WAIT = 1;
    static constexpr int NEED_STATUS_SHOW = 2;     // growing
    static constexpr int NEED_STATUS_STANDBY = 3;  // shown
    static constexpr int NEED_STATUS_HIDE = 4;     // shrinking

    static constexpr int MAX_EYE_SICKERS = 6;      // red-eyed characters at a time
    static constexpr double FOOD_SEEN = 250;       // px from the mouth point: the eyes follow, the mouth opens
    static constexpr double FOOD_REACHED = 50;     // px: eaten or drunk
    static constexpr double ARM_MARGIN = 90;       // px beside the drawn bounds where an arm reaches

    // Characters whose eyes are red; foods eaten by all characters together.
    static inline int eyeSickers = 0;
    static inline int foodEatCount = 0;

    // The character number in a name "personN", or 0 when the name holds none in 1..PEOPLE.
    static int numberFromName(const std::string& name);

    Person();
    ~Person() override;
    void onConstructed() override;

    bool isSetUp() const { return setUp_; }

    int skin() const { return skin_; }
    void setSkin(int n);
    int cloth() const { return clothId_; }
    void setCloth(int g);
    // The shown status; setting it runs the status change (see setStatus).
    int status() const { return status_; }
    void setStatus(int s);
    int realStatus() const { return realStatus_; }
    bool hasJiaYa() const { return hasJiaYa_; }

    // Pulled out of the panel's row: talks and plays its own call.
    void introSelf();

    void doAction(const rt::RecordPtr& action) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    bool takesFloaters() const override { return true; }

    rt::DisplayObjectContainer& getLeftHand() { return *leftHand_; }
    rt::DisplayObjectContainer& getRightHand() { return *rightHand_; }
    rt::DisplayObjectContainer& getTopContainer() { return *top_; }

    // --- red eyes and the mouth (the overlays and the mouth register themselves)
    bool isEyeRed() const { return eyeRed_; }
    void registerEye(RedEye& overlay);
    void registerMouth(EatMouth& mouth);
    EatMouth* mouth() const { return mouth_; }
    void treatEye(bool left);
    void setInTreating();
    void setTreated();
    void setEndTeat();
    bool isTreating() const { return isTreating_; }
    double redEyesTime() const { return redEyesTime_; }
    int needStatus() const { return needStatus_; }
    double needTime() const { return needTime_; }
    // The food channel's mouth point: the marker eatAni moved 133 px down.
    rt::Point foodMouthPoint() const;

    // --- what is kept out of the display tree
    using ItemPtr = std::shared_ptr<InteractiveObj>;
    const ItemPtr& lastCloth() const { return lastCloth_; }
    const ItemPtr& lastGlass() const { return lastGlass_; }
    const ItemPtr& lastKouZhao() const { return lastKouZhao_; }
    const ItemPtr& lastHat() const { return lastHat_; }
    const ItemPtr& lastJiaYa() const { return lastJiaYa_; }
    const ItemPtr& lastVirus() const { return lastVirus_; }

    bool hasMedicine = false;
    double tick2Time = 0;

    // The drawn parts, found at set-up.
    struct Parts {
        std::shared_ptr<rt::DisplayObjectContainer> body, clothes;
        std::shared_ptr<rt::MovieClip> bodyClips[6];     // body, leftArm, rightArm, leftLeg, rightLeg, tail
        std::shared_ptr<rt::MovieClip> clothesClips[5];  // clothes, leftArm, rightArm, leftLeg, rightLeg
        std::shared_ptr<rt::MovieClip> normal, happy, talk, sad, sleep, eat, eatAni, virus, virusKind, glasses, hat,
            kouZhao, kouZhaoClip, jiaYaFace, jiaYa, jiaYaClip;
        rt::NodePtr needBubble;
    };
    const Parts& parts() const { return parts_; }

    // The hand points in the arms' own coordinates.
    static constexpr rt::Point LEFT_HAND_POINT{-24, 37};
    static constexpr rt::Point RIGHT_HAND_POINT{24, 37};

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

    void setLeftArmRotation(double degrees);
    void setRightArmRotation(double degrees);
    void setLeftLegRotation(double degrees);
    void setRightLegRotation(double degrees);
    // Keeps a held item upright and its grip on the hand point.
    void resetChild(rt::DisplayObjectContainer& holder);
    // Braces on (kind 1..6) or off (0).
    void setJiaYa(int kind);

    void onKouZhaoDown(rt::Event& event);
    void onGlassDown(rt::Event& event);
    void onHatDown(rt::Event& event);
    void onJiaYaDown(rt::Event& event);

    // Red eyes on (each overlay turns red) or off (each overlay hidden); the
    // count of red-eyed characters follows the change, never below 0.
    void setRedEye(bool red);
    // The red-eye clock and the need bubble, on every frame-clock tick.
    void checkEye(const rt::RecordPtr& tick);
    void onBubbleShow();
    void onBubbleHide();
    // On the display tree, in the character panel's row.
    bool isInPanel() const;
    // The eating face's eyes look at a stage point, or go back to rest.
    void eyePointTo(std::optional<rt::Point> stagePoint);
    // The arm on the dragged item's side turns toward it ({view}).
    void checkMoveObj(const rt::RecordPtr& payload);

private:
    enum class Kept { Cloth, Glass, KouZhao, Hat, JiaYa, Virus };

    void onAddedToStage(rt::Event& event);
    void init();
    void findParts();
    void makeOwnHat();
    void place();
    void showFaces(int s);
    void startBackToNormal();
    void stopBackToNormal();
    void tick2Normal(const rt::RecordPtr& tick);
    void startSwing();
    void stopSwing();
    void checkDrag(const rt::RecordPtr& tick);
    // Turns a body limb and the garment's over it (an index of Parts' clips).
    void turnLimb(int limb, double degrees);

    // The drop rules.
    void cure(InteractiveObj& medicine);
    void catchGerm(const ItemPtr& germ, rt::Point at);
    void dress(const ItemPtr& garment);
    // Keeps the item out of the scene as the one worn and shows its frame on the view.
    void wear(ItemPtr& kept, rt::Point& keptAt, const ItemPtr& item, rt::MovieClip* view, int frame);
    void putOnMask(const ItemPtr& mask);
    void putOnGlasses(const ItemPtr& glasses);
    void putOnBraces(const ItemPtr& braces);
    void putOnHat(const ItemPtr& hat);
    void gripInHand(const ItemPtr& item, bool left);
    void eat(InteractiveObj& food);
    void putInHand(ItemPtr item, rt::Point centre);
    void putOnHead(const ItemPtr& item);

    // Gives a kept (or held) item back: on top of the character at `at`,
    // then released at once (no offset) or after a move by `offset`.
    void giveBack(const ItemPtr& item, rt::Point at, std::optional<rt::Point> offset);
    // The item a holder holds, or null.
    static ItemPtr heldBy(const rt::DisplayObjectContainer& holder);
    // A point of `from` in this character's coordinates.
    rt::Point toLocal(const rt::DisplayObject& from, rt::Point p) const;
    rt::Point handPoint(bool left) const;
    rt::Point mouthPoint() const;
    static bool isGripHeld(std::int32_t type);
    // Where an item's grip (its child `holder`) lies, in this character's coordinates.
    std::optional<rt::Point> gripPoint(const InteractiveObj& item) const;

    void pressWorn(rt::Event& event, Kept kind);
    void registerPresses();
    void startReactions();
    // A food or drink on the food channel ({obj}, null when let go).
    void doDrinkOrEat(const rt::RecordPtr& payload);
    void eatFromChannel(const rt::NodePtr& obj);
    void hideBubble();
    void tweenBubble(double to, void (Person::*done)());

    int skin_ = 1;
    int clothId_ = DEFAULT_CLOTH;
    int status_ = NORMAL;
    int realStatus_ = NORMAL;
    bool hasJiaYa_ = false;
    bool setUp_ = false;
    bool backToNormalOn_ = false;
    bool swinging_ = false;

    ItemPtr lastCloth_, lastGlass_, lastKouZhao_, lastHat_, lastJiaYa_, lastVirus_;
    rt::Point virusPosition_{}, hatPosition_{}, glassPosition_{}, kouZhaoPosition_{}, jiaYaPosition_{};

    Parts parts_;
    std::shared_ptr<rt::Sprite> leftHand_, rightHand_, top_;
    rt::Point moveSpeed_{}, lastPosition_{};

    // Red eyes and the mouth.
    bool eyeRed_ = false;
    bool isTreating_ = false;
    std::vector<std::weak_ptr<RedEye>> eyes_;
    EatMouth* mouth_ = nullptr;
    std::weak_ptr<rt::DisplayObject> mouthNode_;
    double redEyesTime_ = 0;  // s until the eyes turn red
    int needStatus_ = NEED_STATUS_WAIT;
    double needTime_ = 0;     // s left in the need state
    bool reacting_ = false;   // the clock and the channels are subscribed

    rt::EventListener stageListener_, kouZhaoPress_, glassPress_, hatPress_, jiaYaPress_;
    core::Listener::Callback tickNormal_, tickSwing_, tickEye_, onFood_, onMoveCheck_;
};

}  // namespace hospital::ui::base
