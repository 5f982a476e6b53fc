/*
 * Runs a character: its face, what it wears and holds, its limbs and its red eyes. init() builds
 * it once, on the stage. A drop passes canAcceptItem() and then the ordered tests of handleDrop().
 * A worn thing leaves the display list and is kept in a "last" pointer while a drawn clip shows
 * it, so pointer and clip frame have to change together. setStatus() decides whether a new mood is
 * taken and which face shows. Three tick handlers and two listeners drive recovery, swinging, red
 * eyes, eating and the arm reach.
 */
#include "game/ui/base/Person.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/IPersonPanel.h"
#include "game/Linkage.h"
#include "game/Log.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/FoodListener.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/EatMouth.h"
#include "game/ui/base/IBook.h"
#include "game/ui/base/IDrinkable.h"
#include "game/ui/base/IEatable.h"
#include "game/ui/base/KouZhao.h"
#include "game/ui/base/RedEye.h"
#include "game/ui/base/Virus.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Glass.h"
#include "game/ui/clothesstore/Hat.h"
#include "game/ui/yake/JiaYa.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardsCollection.h"
#include "game/vo/ViewAndSound.h"
#include "runtime/base/random.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {

using vo::Constant;

namespace {

// Placement by character number: glasses, hat (with turn and scale where the
// character has them) and the head-top holder.
struct PlacementRow {
    rt::Point glasses;
    rt::Point hat;
    std::optional<double> hatRotation;
    std::optional<double> hatScale;
    rt::Point headTop;
};

// Indexed by character number minus one. An empty turn or scale leaves the hat clip as the artwork
// has it.
const std::array<PlacementRow, Person::PEOPLE> kPlacement = {{
    {{2, -152}, {2, -196}, {}, {}, {1, -222}},
    {{2, -158}, {2, -196}, {}, {}, {1, -222}},
    {{2, -160}, {2, -196}, {}, {}, {1, -222}},
    {{2, -160}, {2, -196}, {}, {}, {1, -222}},
    {{2, -145}, {0, -175}, {}, {}, {1, -210}},
    {{-7, -135}, {4, -132}, 32, 0.77, {-3, -160}},
    {{4, -160}, {0, -192}, {}, 0.87, {-3, -220}},
    {{3, -300}, {0.6, -328}, {}, 0.768, {0, -349}},
    {{0, -135}, {-1, -156}, {}, 0.823, {-2, -177}},
    {{3, -150}, {3, -182}, {}, {}, {-4, -210}},
    {{-3, -145}, {3, -182}, {}, {}, {-4, -210}},
    {{0, -154}, {3, -192}, {}, {}, {-4, -210}},
    {{0, -193}, {3, -196}, {}, {}, {-4, -210}},
}};

constexpr int kTall = 8;                       // the character with the long neck
constexpr rt::Point kMouth{1, -98};            // where food is eaten
constexpr rt::Point kTallMouth{0, -251};
constexpr double kTallEatAniY = -380;
constexpr rt::Point kTallVirus{4.4, -350};
constexpr double kClothReach = 50;             // a garment's centre this near the clothes is worn
constexpr double kWornBelow = 100;             // mask, glasses, hat: dropped above their view's y + this
constexpr double kBracesBelow = 160;           // braces: above the braces face's y + this
constexpr double kGripReach = 100;             // a grip this near a hand point is gripped
constexpr double kLowDrop = -60;               // a valid rectangle whose bottom is below this goes to a hand
constexpr double kMouthReach = 50;
constexpr double kSwingFactor = 50;            // degrees per px/ms of drag speed
constexpr double kSwingThreshold = 0.05;       // px/ms
constexpr rt::Point kDressedOff{-150, 0};      // a garment that makes room slides left
constexpr const char* kMoveCheck = "MOVE_CHECK";  // the floor's report of a dragged item
constexpr double kEatAniToMouth = 133;         // the food channel's mouth lies this far below eatAni
constexpr double kFirstRedEyes = 20;           // s after set-up, and up to twice as long
constexpr double kRedEyesAfterChair = 60;      // s after leaving the eye-examination chair
constexpr double kNeedWait = 5;                // s of time in view, and up to twice as long
constexpr double kNeedShown = 5;               // s
constexpr double kBubbleTween = 0.3;           // s
constexpr double kClearFoodDelay = 0.5;        // s after eating or drinking
constexpr int kFoodMedalFrom = 5;              // foods eaten before the medal collection is asked
constexpr double kEyeLean = 500;               // px at which a ball leans its whole radius
constexpr double kLeftArmFrom = 125, kRightArmFrom = 58;  // degrees of the reach that leave an arm at 0
constexpr double kLeftArmMax = 50, kRightArmMin = -55;
constexpr double kFarFromArms = 2000;          // px from a character's origin: beyond its drawing and the margin
constexpr const char* kBodyNames[6] = {"body", "leftArm", "rightArm", "leftLeg", "rightLeg", "tail"};
constexpr const char* kClothesNames[5] = {"clothes", "leftArm", "rightArm", "leftLeg", "rightLeg"};
enum { kTorso = 0, kLeftArm = 1, kRightArm = 2, kLeftLeg = 3, kRightLeg = 4 };

// The eating face's eyes, by character number, in the first eye clip's
// coordinates: each eye's centre (the middle of its travel) and rest place,
// and the radius of the travel.
struct EyeRow {
    rt::Point leftCentre, leftRest, rightCentre, rightRest;
    double radius;
};

const std::array<EyeRow, Person::PEOPLE> kEyes = {{
    {{-70, 5.6}, {-54, 7}, {81, 3}, {57.6, 5.6}, 30},
    {{-59, 0}, {-41, 4}, {59, 0}, {41, 4}, 25},
    {{-74, 1}, {-56, 7}, {76, 7}, {59, 5.6}, 25},
    {{-40, 0}, {-34, 10.7}, {43, 1.4}, {36, 10}, 20},
    {{-72, 1}, {-56, 7}, {80, 4}, {62, 5.6}, 30},
    {{-74, 3}, {-64, 11}, {75, 2.6}, {55, 10}, 30},
    {{-71, 0}, {-54, 7}, {77, 2}, {57, 5.6}, 30},
    {{-90, 0}, {-65, 9}, {76, 4}, {55, 7.6}, 30},
    {{-41, 0}, {-37, 2}, {42, 0}, {38, 2}, 15},
    {{-103, 0}, {-87, 7}, {75, 1}, {59, 5.6}, 25},
    {{-86, 2}, {-72, 7}, {78, 1}, {62, 5.6}, 25},
    {{-71, 2}, {-56, 7}, {78, 1}, {57, 5.6}, 25},
    {{-44, 4}, {-33, 7}, {48, 2}, {35, 7}, 15},
}};

// A random real from `from` up to (not including) twice it.
double fromTo2x(double from) { return from + rt::random::next() * from; }

template <class T>
std::shared_ptr<T> childAs(const rt::DisplayObjectContainer* container, const std::string& name) {
    return container ? container->getChildByNameAs<T>(name) : nullptr;
}

std::shared_ptr<rt::MovieClip> firstClip(const rt::MovieClip* holder) {
    if (!holder || holder->numChildren() == 0) return nullptr;
    return rt::nodeAs<rt::MovieClip>(holder->getChildAt(0));
}

// The last frame of the worn-things clips is the one that shows nothing worn, so this is how such
// a clip is cleared.
void showLast(rt::MovieClip* clip) {
    if (clip) clip->gotoAndStop(clip->totalFrames());
}

void show(const std::shared_ptr<rt::MovieClip>& clip, bool on) {
    if (clip) clip->setVisible(on);
}

// Built the same way when the dizzy sound is added and when it is removed; a key that differed
// would leave the sound registered.
std::string soundKey(int skin) { return "person_" + std::to_string(skin); }

rt::Point centre(const rt::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

double distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Reads up to four digits after the first "person" in the name: "person12" gives 12, "person14"
// gives 0 because it is past PEOPLE, and "person12345" gives 0 because a fifth digit follows. Text
// after the number is ignored.
int Person::numberFromName(const std::string& name) {
    static const std::string kPrefix = "person";
    std::size_t at = name.find(kPrefix);
    if (at == std::string::npos) return 0;
    std::size_t i = at + kPrefix.size();
    int n = 0, digits = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && digits < 4; ++i, ++digits)
        n = n * 10 + (name[i] - '0');
    if (digits == 0 || (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))) return 0;
    return n >= 1 && n <= PEOPLE ? n : 0;
}

Person::Person() {
    type = Constant::TYPE_PERSON;
    destroyable = false;
    // The handlers are bound once and kept as members, so that removing a listener names the same
    // object that was added.
    stageListener_ = rt::bind(this, &Person::onAddedToStage);
    kouZhaoPress_ = rt::bind(this, &Person::onKouZhaoDown);
    glassPress_ = rt::bind(this, &Person::onGlassDown);
    hatPress_ = rt::bind(this, &Person::onHatDown);
    jiaYaPress_ = rt::bind(this, &Person::onJiaYaDown);
    tickNormal_ = rt::bind(this, &Person::tick2Normal);
    tickSwing_ = rt::bind(this, &Person::checkDrag);
    tickEye_ = rt::bind(this, &Person::checkEye);
    onFood_ = rt::bind(this, &Person::doDrinkOrEat);
    onMoveCheck_ = rt::bind(this, &Person::checkMoveObj);
}

Person::~Person() {
    core::Ticker::getInstance().removeListener(tickNormal_);
    core::Ticker::getInstance().removeListener(tickSwing_);
    if (reacting_) {
        // Characters last for the application's life; this is for those that don't (tests).
        core::Ticker::getInstance().removeListener(tickEye_);
        vo::GameData::foodListener().removeListener(onFood_);
        Constant::moveListener().removeListener(kMoveCheck, onMoveCheck_);
        // A character that goes while its eyes are red gives its place back, or the limit on
        // red-eyed characters would stay used up.
        if (eyeRed_) eyeSickers = std::max(0, eyeSickers - 1);
    }
}

void Person::onConstructed() {
    InteractiveContainer::onConstructed();
    // Set-up waits for the stage; a character built off the stage does it on its first arrival
    // there.
    if (stage()) init();
    else addEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
}

void Person::onAddedToStage(rt::Event& event) {
    // An event meant for something inside the character must not start the set-up.
    if (event.target() != this) return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
    init();
}

// --- set-up

void Person::findParts() {
    Parts& p = parts_;
    p.body = childAs<rt::DisplayObjectContainer>(this, "body");
    p.clothes = childAs<rt::DisplayObjectContainer>(this, "clothes");
    // Body and clothes share the limb names, so index 1 is the left arm in both arrays; turnLimb()
    // relies on this. The sixth body clip, the tail, has no garment counterpart. Parts the artwork
    // lacks stay null, which is why later uses test them.
    for (int i = 0; i < 6; ++i) p.bodyClips[i] = childAs<rt::MovieClip>(p.body.get(), kBodyNames[i]);
    for (int i = 0; i < 5; ++i) p.clothesClips[i] = childAs<rt::MovieClip>(p.clothes.get(), kClothesNames[i]);
    p.normal = childAs<rt::MovieClip>(this, "normal");
    p.happy = childAs<rt::MovieClip>(this, "happy");
    p.talk = childAs<rt::MovieClip>(this, "talk");
    p.sad = childAs<rt::MovieClip>(this, "sad");
    p.sleep = childAs<rt::MovieClip>(this, "sleep");
    p.eat = childAs<rt::MovieClip>(this, "eat");
    p.eatAni = childAs<rt::MovieClip>(this, "eatAni");
    p.virus = childAs<rt::MovieClip>(this, "virus");
    p.virusKind = childAs<rt::MovieClip>(p.virus.get(), "virus");
    p.glasses = childAs<rt::MovieClip>(this, "glasses");
    p.hat = childAs<rt::MovieClip>(this, "hat");
    p.kouZhao = childAs<rt::MovieClip>(this, "kouZhao");
    p.jiaYaFace = childAs<rt::MovieClip>(this, "jiaYaFace");
    p.jiaYa = childAs<rt::MovieClip>(this, "jiaYa");
    p.needBubble = getChildByName("needBubble");
}

void Person::init() {
    if (setUp_) return;
    setUp_ = true;
    // The parts come first because setSkin(), setCloth() and setStatus() reach straight into them
    // once setUp_ is true.
    findParts();
    Parts& p = parts_;
    // 1. Nothing worn; the bubble and the mouth marker out of sight.
    showLast(p.glasses.get());
    showLast(p.hat.get());
    if (p.needBubble) p.needBubble->setScale(0);
    if (p.eatAni) {
        p.eatAni->stop();
        p.eatAni->setVisible(false);
    }
    // 2. The holders, on top: the hands at the arms' pivots, then the head top.
    leftHand_ = std::make_shared<rt::Sprite>();
    rightHand_ = std::make_shared<rt::Sprite>();
    top_ = std::make_shared<rt::Sprite>();
    leftHand_->setName("leftHandContainer");
    rightHand_->setName("rightHandContainer");
    top_->setName("topContainer");
    // The arm's pivot in the character's coordinates: a body at (0, -80) with an arm clip at (-20,
    // 5) gives (-20, -75). Without the clip the body's own place serves.
    auto pivot = [&](int arm) {
        rt::Point at{p.body ? p.body->x() : 0, p.body ? p.body->y() : 0};
        if (const auto& clip = p.bodyClips[arm]) at = {at.x + clip->x(), at.y + clip->y()};
        return at;
    };
    rt::Point l = pivot(kLeftArm), r = pivot(kRightArm);
    leftHand_->setPosition(l.x, l.y);
    rightHand_->setPosition(r.x, r.y);
    addChild(leftHand_);
    addChild(rightHand_);
    addChild(top_);
    // 3. What a character never takes.
    for (std::int32_t t : {Constant::TYPE_LUN_YI, Constant::TYPE_PERSON, Constant::TYPE_NAN_GUA_CHE,
                           Constant::TYPE_PING_FENG, Constant::TYPE_YI_DONG_LA_JI_TONG, Constant::TYPE_DAN_JIA,
                           Constant::TYPE_BABY})
        disacceptableList.push_back(t);
    // 4. Number and garment from the name.
    setSkin(1);
    // Together with number 1 just above, this is the look of a character whose name is empty or
    // refused. It also keeps skin_ within 1..PEOPLE, which the placement and eye tables need.
    setCloth(DEFAULT_CLOTH);
    if (!name().empty()) {
        int n = numberFromName(name());
        if (n == 0) {
            log(this, "refused character number in name", name());
        } else {
            setSkin(n);
            // The own garments follow the first five frames, so character 3 wears frame 8.
            setCloth(n + 5);
            makeOwnHat();
        }
    }
    // No braces at first (also for a character without a number, whose grin would cover its face).
    show(p.jiaYaFace, false);
    show(p.jiaYa, false);
    // 5. The mask holder for this character, no mask.
    if (p.kouZhao) {
        p.kouZhao->gotoAndStop(skin_);
        // Fetched after the holder has moved to this character's frame, because a timeline's
        // children can differ from frame to frame.
        p.kouZhaoClip = firstClip(p.kouZhao.get());
        showLast(p.kouZhaoClip.get());
    }
    // 6. Worn things in this character's places.
    place();
    // 7.
    setStatus(NORMAL);
    // 8. The reactions and the presses on worn things.
    startReactions();
    // Comes last because the mask and braces clips it listens to are found in the steps above.
    registerPresses();
}

void Person::startReactions() {
    Constant::moveListener().addListener(kMoveCheck, onMoveCheck_);
    vo::GameData::foodListener().addListener(onFood_);
    // The first red eyes come after 20 s to just under 40 s, drawn for each character so that they
    // don't fall ill together.
    redEyesTime_ = fromTo2x(kFirstRedEyes);
    isTreating_ = false;
    core::Ticker::getInstance().addListener(tickEye_);
    reacting_ = true;
}

void Person::makeOwnHat() {
    rt::MovieClip* hat = parts_.hat.get();
    if (!hat) return;
    // Own hats are offset by five like the garments: character 3 has hat frame 8.
    hat->gotoAndStop(skin_ + 5);
    for (const rt::NodePtr& child : hat->children()) {
        std::string cls = rt::ClassRegistry::instance().className(*child);
        if (cls.empty() || !rt::nodeAs<clothesstore::Hat>(child)) continue;
        // The drawn hat is only a picture. A fresh item of the same class is kept behind it, so
        // that a press or a new hat has a real thing to hand over.
        lastHat_ = rt::nodeAs<InteractiveObj>(rt::ClassRegistry::instance().create(cls));
        hatPosition_ = {};
        break;
    }
}

void Person::place() {
    const PlacementRow& row = kPlacement[skin_ - 1];
    Parts& p = parts_;
    if (p.glasses) p.glasses->setPosition(row.glasses.x, row.glasses.y);
    if (p.hat) {
        p.hat->setPosition(row.hat.x, row.hat.y);
        if (row.hatRotation) p.hat->setRotation(*row.hatRotation);
        if (row.hatScale) p.hat->setScale(*row.hatScale);
    }
    // The long neck moves the mouth marker and the germ picture up; the other characters keep the
    // artwork's places.
    if (skin_ == kTall) {
        if (p.eatAni) p.eatAni->setY(kTallEatAniY);
        if (p.virus) p.virus->setPosition(kTallVirus.x, kTallVirus.y);
    }
    top_->setPosition(row.headTop.x, row.headTop.y);
}

void Person::registerPresses() {
    Parts& p = parts_;
    auto on = [](const std::shared_ptr<rt::MovieClip>& view, const rt::EventListener& handler, bool ownChildren) {
        if (!view) return;
        // With its children deaf the view itself is the target of a press on any of its parts.
        if (ownChildren) view->setMouseChildren(false);
        MouseTouch::addEventListener(*view, rt::MouseEvent::MOUSE_DOWN, handler);
    };
    on(p.kouZhaoClip, kouZhaoPress_, true);
    on(p.glasses, glassPress_, true);
    on(p.jiaYaClip, jiaYaPress_, false);
    on(p.hat, hatPress_, true);
}

// --- number and garment

void Person::setSkin(int n) {
    // A refused number leaves the present one standing, so skin_ stays a valid table index.
    if (n < 1 || n > PEOPLE) {
        log(this, "refused character number", n);
        return;
    }
    skin_ = n;
    if (!setUp_) return;
    Parts& p = parts_;
    for (const auto& clip : p.bodyClips)
        if (clip) clip->gotoAndStop(n);
    for (const auto& face : {p.happy, p.sleep, p.normal, p.talk, p.eat, p.sad, p.jiaYaFace, p.jiaYa})
        if (face) face->gotoAndStop(n);
    // Looked up again for each number, since the faces have just changed frame and the braces'
    // inner clip may be another one.
    p.jiaYaClip = firstClip(p.jiaYa.get());
    if (p.jiaYaClip) p.jiaYaClip->stop();
}

void Person::setCloth(int g) {
    // Also remembered for dress(), which makes the first garment to give back from this number.
    clothId_ = g;
    if (!setUp_) return;
    for (const auto& clip : parts_.clothesClips)
        if (clip) clip->gotoAndStop(g);
}

// --- status

void Person::setStatus(int s) {
    // Sadness ends only through medicine. Being picked up or put down asks for HAPPY or NORMAL and
    // is refused here, so a sick character stays sad during a drag. The permission is used up by
    // the one change it allows.
    if (realStatus_ == SAD && s != SAD) {
        if (!hasMedicine) return;
        hasMedicine = false;
    }
    realStatus_ = s;
    if (parts_.virus) {
        parts_.virus->setVisible(s == SAD);
        if (s == SAD) parts_.virus->play();
        else parts_.virus->stop();
    }
    // Braces cover the face: realStatus_ still follows, but status_, the faces and the recovery
    // timer are left alone. setJiaYa(0) later replays realStatus_ to catch up.
    if (hasJiaYa_) return;
    status_ = s;
    showFaces(s);
    // mouth_ is a plain pointer, usable only while the node behind it is alive.
    if (mouth_ && !mouthNode_.expired()) {
        if (s == WAIT_EAT) mouth_->wait();
        else if (s == EAT) mouth_->eat();
    }
    // The old countdown is ended before a new one begins, so a character cheered twice gets the
    // full time from the second cheer.
    stopBackToNormal();
    if (s == HAPPY || s == TALK) startBackToNormal();
}

void Person::showFaces(int s) {
    Parts& p = parts_;
    show(p.happy, s == HAPPY);
    show(p.normal, s == NORMAL);
    show(p.talk, s == TALK);
    // Waiting for food and eating share one face; the mouth registered in it shows the difference.
    show(p.eat, s == EAT || s == WAIT_EAT);
    show(p.sleep, s == SLEEP);
    show(p.sad, s == SAD);
    show(p.eatAni, false);
}

void Person::startBackToNormal() {
    tick2Time = 0;
    core::Ticker::getInstance().addListener(tickNormal_);
    backToNormalOn_ = true;
}

void Person::stopBackToNormal() {
    if (!backToNormalOn_) return;
    core::Ticker::getInstance().removeListener(tickNormal_);
    backToNormalOn_ = false;
}

void Person::tick2Normal(const rt::RecordPtr& tick) {
    // A tick still delivered after the stop must not push the character back to NORMAL.
    if (!backToNormalOn_) return;
    // Whole milliseconds are counted: a tick of 16.7 adds 16.
    tick2Time += std::floor(tick ? tick->number("dt") : 0);
    if (tick2Time >= BACK_TO_NORMAL_MS) {
        stopBackToNormal();
        setStatus(NORMAL);
    }
}

void Person::introSelf() {
    setStatus(TALK);
    controller::sound::SoundCtrller::getInstance().showFx("FX_ANIMAL_" + std::to_string(skin_));
}

// --- drag-phase actions and the limb swing

void Person::doAction(const rt::RecordPtr& action) {
    InteractiveContainer::doAction(action);
    if (!action) return;
    std::string kind = action->string("type");
    if (kind == "InPanel") {
        hideBubble();
        // A character placed in a panel starts its wait for the bubble afresh, with exactly 5 s
        // and no random part.
        needStatus_ = NEED_STATUS_WAIT;
        needTime_ = kNeedWait;
    } else if (kind == "DragStart" || kind == "SELECTED") {
        setStatus(HAPPY);
        // "SELECTED" is the press alone; the limbs swing from "DragStart" on, when there is
        // movement to measure.
        if (kind == "DragStart") startSwing();
    } else if (kind == "DragStop" || kind == "RELEASED") {
        setStatus(NORMAL);
        if (kind == "DragStop") stopSwing();
    }
}

void Person::startSwing() {
    moveSpeed_ = {0, 0};
    // The starting place is the reference for the first speed; an older one would give a false
    // jolt.
    lastPosition_ = {x(), y()};
    core::Ticker::getInstance().addListener(tickSwing_);
    swinging_ = true;
}

void Person::stopSwing() {
    core::Ticker::getInstance().removeListener(tickSwing_);
    swinging_ = false;
    // Lowering the limbs also sets held things upright again, through resetChild().
    setLeftArmRotation(0);
    setRightArmRotation(0);
    setLeftLegRotation(0);
    setRightLegRotation(0);
}

void Person::checkDrag(const rt::RecordPtr& tick) {
    if (!swinging_) return;
    double dt = std::floor(tick ? tick->number("dt") : 0);
    // Guards the division below, and keeps the last position so that the movement counts in the
    // next tick.
    if (dt <= 0) return;
    moveSpeed_ = {(x() - lastPosition_.x) / dt, (y() - lastPosition_.y) / dt};
    lastPosition_ = {x(), y()};
    const double m = Constant::PERSON_MAX_LEG_ROTATION;
    if (std::abs(moveSpeed_.x) > kSwingThreshold) {
        // 16 px to the right in 40 ms is 0.4 px/ms, hence 20 degrees before the limit. Both legs
        // trail by that angle but only one arm does: the left when moving right, the right when
        // moving left.
        double a = std::clamp(moveSpeed_.x * kSwingFactor, -m, m);
        setLeftArmRotation(moveSpeed_.x > 0 ? a : 0);
        setRightArmRotation(moveSpeed_.x > 0 ? 0 : a);
        setLeftLegRotation(a);
        setRightLegRotation(a);
    } else if (std::abs(moveSpeed_.y) > kSwingThreshold) {
        // Reached only when there is hardly any sideways movement. Falling spreads the arms in
        // opposite directions; rising leaves them as they are. Below the threshold on both axes no
        // limb is touched.
        double a = std::clamp(moveSpeed_.y * kSwingFactor, -m, m);
        if (moveSpeed_.y > 0) {
            setLeftArmRotation(a);
            setRightArmRotation(-a);
        }
        setLeftLegRotation(0);
        setRightLegRotation(0);
    }
}

void Person::turnLimb(int limb, double degrees) {
    // The sleeve or trouser leg turns with the limb beneath it, or the two would come apart.
    if (parts_.bodyClips[limb]) parts_.bodyClips[limb]->setRotation(degrees);
    if (parts_.clothesClips[limb]) parts_.clothesClips[limb]->setRotation(degrees);
}

void Person::setLeftArmRotation(double degrees) {
    leftHand_->setRotation(degrees);
    turnLimb(kLeftArm, degrees);
    resetChild(*leftHand_);
}

void Person::setRightArmRotation(double degrees) {
    rightHand_->setRotation(degrees);
    turnLimb(kRightArm, degrees);
    resetChild(*rightHand_);
}

void Person::setLeftLegRotation(double degrees) { turnLimb(kLeftLeg, degrees); }

void Person::setRightLegRotation(double degrees) { turnLimb(kRightLeg, degrees); }

void Person::resetChild(rt::DisplayObjectContainer& holder) {
    ItemPtr item = heldBy(holder);
    if (!item) return;
    // Turned against the arm, so a thing held at 30 degrees of arm gets -30 and stays upright.
    item->setRotation(-holder.rotation());
    if (!isGripHeld(item->type)) return;
    rt::NodePtr grip = item->getChildByName("holder");
    if (!grip) return;
    rt::Point hand = &holder == leftHand_.get() ? LEFT_HAND_POINT : RIGHT_HAND_POINT;
    // Measured after the turn, because turning the item has moved its grip. With the grip at (10,
    // 40) and the hand at (15, 50) the item then moves by (5, 10), which puts the grip back in the
    // hand.
    rt::Point g = holder.globalToLocal(item->localToGlobal({grip->x(), grip->y()}));
    item->setPosition(item->x() + hand.x - g.x, item->y() + hand.y - g.y);
}

// --- geometry

rt::Point Person::toLocal(const rt::DisplayObject& from, rt::Point p) const {
    return globalToLocal(from.localToGlobal(p));
}

rt::Point Person::handPoint(bool left) const {
    // Measured through the drawn arm, so a raised arm has its hand where the child sees it; the
    // holder stands in when the arm clip is missing.
    const auto& arm = parts_.bodyClips[left ? kLeftArm : kRightArm];
    const rt::DisplayObject& space = arm ? static_cast<const rt::DisplayObject&>(*arm)
                                         : static_cast<const rt::DisplayObject&>(left ? *leftHand_ : *rightHand_);
    return toLocal(space, left ? LEFT_HAND_POINT : RIGHT_HAND_POINT);
}

rt::Point Person::mouthPoint() const { return skin_ == kTall ? kTallMouth : kMouth; }

bool Person::isGripHeld(std::int32_t t) {
    return t == Constant::TYPE_BUBBLE || t == Constant::TYPE_OBJ_IN_HAND || t == Constant::TYPE_BING_FANG_BALLOON ||
           t == Constant::TYPE_SHI_LI_GUN || t == Constant::TYPE_SHI_LI_ZHE_YAN;
}

std::optional<rt::Point> Person::gripPoint(const InteractiveObj& item) const {
    // The grip is a child of the item named "holder". An item without one yields nothing, and the
    // callers then treat it as not grippable.
    rt::NodePtr grip = item.getChildByName("holder");
    if (!grip) return std::nullopt;
    return toLocal(item, {grip->x(), grip->y()});
}

Person::ItemPtr Person::heldBy(const rt::DisplayObjectContainer& holder) {
    for (const rt::NodePtr& child : holder.children())
        if (auto item = rt::nodeAs<InteractiveObj>(child)) return item;
    return nullptr;
}

// --- the drop test

bool Person::canAcceptItem(const vo::TouchedPointItem& record) {
    auto item = rt::nodeAs<InteractiveObj>(record.view);
    if (!item || !setUp_) return false;
    // One germ at a time: lastVirus_ has room for a single one, to be given back on the cure.
    if (item->type == Constant::TYPE_VIRUS && realStatus_ == SAD) return false;
    rt::Rect r = item->getValidRect(*this);
    rt::Rect o = getBounds(this);
    // Hats need only touch the character's bounds, so one held mostly above the head still counts.
    if (item->type == Constant::TYPE_HAT) return o.intersects(r);
    if (isGripHeld(item->type)) {
        std::optional<rt::Point> g = gripPoint(*item);
        if (!g) return false;
        // Gripped things are judged by the grip and not by their size: it may be up to 150 px to
        // either side and between 250 px above and 30 px below the origin. A balloon's body far
        // overhead does not matter.
        return std::abs(g->x) < 150 && g->y > -250 && g->y < 30;
    }
    rt::Point c = centre(r);
    return o.contains(c.x, c.y);
}

// --- the drop rules

void Person::handleDrop(const vo::TouchedPointItem& record) {
    auto item = rt::nodeAs<InteractiveObj>(record.view);
    if (!item || !setUp_) return;
    const std::int32_t t = item->type;
    rt::Rect r = item->getValidRect(*this);
    rt::Point c = centre(r);
    // Taken before any rule runs, since the rules remove or re-parent the item and its x and y
    // then mean something else.
    rt::Point at = item->parent() ? toLocal(*item->parent(), {item->x(), item->y()}) : rt::Point{item->x(), item->y()};
    const Parts& p = parts_;

    // The first rule that fits wins, so the order matters. Medicine comes before the food rule,
    // which would otherwise just feed it to a sick character. A garment, mask or hat dropped too
    // far from its place falls through to the hand and head rules below.
    if (item->isMedicine && realStatus_ == SAD) return cure(*item);
    if (t == Constant::TYPE_VIRUS) return catchGerm(item, at);
    if (t == Constant::TYPE_CLOTHE && p.clothes && distance(c, {p.clothes->x(), p.clothes->y()}) <= kClothReach)
        return dress(item);
    if (t == Constant::TYPE_KOU_ZHAO && p.kouZhao && c.y < p.kouZhao->y() + kWornBelow) return putOnMask(item);
    if (t == Constant::TYPE_GLASS && p.glasses && c.y < p.glasses->y() + kWornBelow) return putOnGlasses(item);
    if (t == Constant::TYPE_JIA_YA && p.jiaYaFace && c.y < p.jiaYaFace->y() + kBracesBelow) return putOnBraces(item);
    if (t == Constant::TYPE_HAT && p.hat && c.y < p.hat->y() + kWornBelow) return putOnHat(item);
    if (isGripHeld(t)) {
        if (std::optional<rt::Point> g = gripPoint(*item)) {
            // The left hand is asked first, so it wins when both are within reach. A grip near
            // neither hand goes on to the later rules.
            if (distance(*g, handPoint(true)) <= kGripReach) return gripInHand(item, true);
            if (distance(*g, handPoint(false)) <= kGripReach) return gripInHand(item, false);
        }
    }
    if (Constant::isEatable(t) && distance(c, mouthPoint()) <= kMouthReach) return eat(*item);
    // y grows downward: a thing whose lower edge is at -40 goes to a hand, one at -90 onto the
    // head.
    if (r.bottom() > kLowDrop) return putInHand(item, c);
    putOnHead(item);
}

void Person::giveBack(const ItemPtr& item, rt::Point at, std::optional<rt::Point> offset) {
    if (!item) return;
    // An item that was worn has no place in the character, so it gets `at` first; one that is
    // already a direct child keeps where it stands and is only raised to the top.
    if (item->parent() != this) {
        item->setPosition(at.x, at.y);
        addChild(item);
    } else {
        addChild(item);  // on top
    }
    // With an offset the release follows a move, even one of (0, 0); without it the item is
    // released at once.
    if (offset) item->moveByAndRelease(*offset, this);
    else item->releaseSelf(this);
}

void Person::cure(InteractiveObj& medicine) {
    LogApp::getInstance().logEvent("给生病的人吃药");
    // Must be set before setStatus(), which refuses to leave SAD without it.
    hasMedicine = true;
    setStatus(NORMAL);
    medicine.reborn();
    // Moving the pointer out empties it, so the germ is given back once. It drops by the
    // character's height from where it was swallowed.
    if (ItemPtr germ = std::move(lastVirus_)) giveBack(germ, virusPosition_, rt::Point{0, height()});
    vo::ViewAndSound::getInstance().removeItemById(soundKey(skin_));
}

void Person::catchGerm(const ItemPtr& germ, rt::Point at) {
    LogApp::getInstance().logEvent("给人吃细菌");
    // Kept before it leaves its parent, so the germ survives until the cure.
    lastVirus_ = germ;
    int kind = 1;
    if (auto virus = rt::nodeAs<Virus>(germ)) kind = virus->virusType;
    if (parts_.virusKind) parts_.virusKind->gotoAndStop(kind);
    germ->removeFromParent();
    virusPosition_ = at;
    setStatus(SAD);
    vo::ViewAndSound::getInstance().addItem(self(), "FX_TOU_YUN", soundKey(skin_));
}

void Person::dress(const ItemPtr& garment) {
    // The clothes a character starts with are only drawn. On the first change a garment item with
    // the same number is made, so that the old clothes can slide off like any other.
    if (!lastCloth_) {
        auto made = makeLinked<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
        if (made) made->gotoAndStop(clothId_);
        lastCloth_ = made;
    }
    if (ItemPtr old = std::move(lastCloth_)) {
        rt::Point at = parts_.clothes ? rt::Point{parts_.clothes->x(), parts_.clothes->y()} : rt::Point{};
        giveBack(old, at, kDressedOff);
    }
    lastCloth_ = garment;
    garment->removeFromParent();
    // An item of the garment type that is not a Cloth leaves the present number in place.
    int id = clothId_;
    if (auto cloth = rt::nodeAs<clothesstore::Cloth>(garment)) id = cloth->clothId();
    setCloth(id);
    // Garment number 1 earns a medal, shown unless the collection already has it.
    if (id == 1) {
        auto medals = vo::RewardsCollection::getInstance();
        if (!medals->hasGot(vo::RewardsCollection::MEDAL_FUNS)) medals->show(vo::RewardsCollection::MEDAL_FUNS);
    }
}

void Person::wear(ItemPtr& kept, rt::Point& keptAt, const ItemPtr& item, rt::MovieClip* view, int frame) {
    // The reference is stored before the item leaves its parent, and even without a view, so the
    // item is not lost.
    kept = item;
    item->removeFromParent();
    if (!view) return;
    keptAt = {view->x(), view->y()};
    // A number the picture has no frame for shows nothing worn.
    if (frame >= 1 && frame < view->totalFrames()) view->gotoAndStop(frame);
    else showLast(view);
}

void Person::putOnMask(const ItemPtr& mask) {
    if (ItemPtr old = std::move(lastKouZhao_)) giveBack(old, kouZhaoPosition_, rt::Point{0, 0});
    auto k = rt::nodeAs<KouZhao>(mask);
    wear(lastKouZhao_, kouZhaoPosition_, mask, parts_.kouZhaoClip.get(), k ? k->kouZhaoId() : 0);
    // Replaces the place wear() has just noted: that was the inner clip's, measured inside the
    // mask holder, while giveBack() places things in the character's coordinates.
    if (parts_.kouZhao) kouZhaoPosition_ = {parts_.kouZhao->x(), parts_.kouZhao->y()};
}

void Person::putOnGlasses(const ItemPtr& glasses) {
    if (ItemPtr old = std::move(lastGlass_)) giveBack(old, glassPosition_, rt::Point{0, 0});
    auto g = rt::nodeAs<clothesstore::Glass>(glasses);
    wear(lastGlass_, glassPosition_, glasses, parts_.glasses.get(), g ? g->glassId() : 0);
}

void Person::putOnBraces(const ItemPtr& braces) {
    if (ItemPtr old = std::move(lastJiaYa_)) giveBack(old, jiaYaPosition_, rt::Point{0, 0});
    lastJiaYa_ = braces;
    braces->removeFromParent();
    auto j = rt::nodeAs<yake::JiaYa>(braces);
    int kind = j ? j->yaType() : 0;
    setJiaYa(kind);
    // Braces are returned 160 px below the clip's origin, by the same distance that bounds where
    // they can be dropped.
    if (parts_.jiaYa) jiaYaPosition_ = {parts_.jiaYa->x(), parts_.jiaYa->y() + kBracesBelow};
    controller::sound::SoundCtrller::getInstance().showFx("FX_YA_" + std::to_string(kind));
}

void Person::putOnHat(const ItemPtr& hat) {
    if (ItemPtr old = std::move(lastHat_)) {
        log(this, "remove last Hat");
        // No offset: the old hat is let go at once, where the view stood, without a move of its
        // own.
        giveBack(old, hatPosition_, std::nullopt);
    }
    // A hat and a thing balanced on the head exclude each other; putOnHead() does the same the
    // other way round.
    if (ItemPtr onTop = heldBy(*top_)) onTop->releaseSelf(this);
    auto h = rt::nodeAs<clothesstore::Hat>(hat);
    wear(lastHat_, hatPosition_, hat, parts_.hat.get(), h ? h->hatId() : 0);
}

void Person::gripInHand(const ItemPtr& item, bool left) {
    rt::Sprite& holder = left ? *leftHand_ : *rightHand_;
    if (ItemPtr old = heldBy(holder)) {
        // The old item was turned against the arm. It has to stand straight again before it leaves
        // the holder.
        old->setRotation(0);
        old->releaseSelf(this);
    }
    holder.addChild(item);
    if (rt::NodePtr grip = item->getChildByName("holder")) {
        rt::Point hand = left ? LEFT_HAND_POINT : RIGHT_HAND_POINT;
        rt::Point g = holder.globalToLocal(item->localToGlobal({grip->x(), grip->y()}));
        item->setPosition(item->x() + hand.x - g.x, item->y() + hand.y - g.y);
    }
    // The arm may be raised at this moment: this turns the item upright and brings its grip back
    // to the hand.
    resetChild(holder);
    item->doAction(action(left ? "inLeftHand" : "inRightHand"));
}

void Person::eat(InteractiveObj& food) {
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    setStatus(EAT);
    // A food dropped on the mouth goes back to its birthplace whole, unlike the bite by bite
    // eating of the food channel.
    food.reborn();
}

void Person::putInHand(ItemPtr item, rt::Point c) {
    double toLeft = distance(c, {leftHand_->x(), leftHand_->y()});
    double toRight = distance(c, {rightHand_->x(), rightHand_->y()});
    // The nearer arm pivot decides, and an equal distance goes to the right hand.
    bool left = toLeft < toRight;
    rt::Sprite& holder = left ? *leftHand_ : *rightHand_;
    // The old item is sent off before the new one enters, while it is still the one heldBy()
    // finds.
    if (ItemPtr old = heldBy(holder)) old->moveByAndRelease({0, 0}, this);
    if (dynamic_cast<IBook*>(item.get()) && !rt::nodeAs<BookInHand>(item)) {
        // A closed book is exchanged for its open form, which is why `item` is taken by value. If
        // none can be made the book itself is held.
        if (auto open = BookInHand::create(item)) item = open;
    }
    moveInto(*item, holder);
    // Measured after the item has entered the holder, so that centre and hand point are in the
    // same coordinates.
    rt::Point mid = centre(item->getValidRect(holder));
    rt::Point hand = left ? LEFT_HAND_POINT : RIGHT_HAND_POINT;
    item->setPosition(item->x() + hand.x - mid.x, item->y() + hand.y - mid.y);
    item->doAction(action("inHand"));
}

void Person::putOnHead(const ItemPtr& item) {
    if (ItemPtr hat = std::move(lastHat_)) {
        giveBack(hat, hatPosition_, rt::Point{0, 0});
        showLast(parts_.hat.get());
    }
    if (ItemPtr old = heldBy(*top_)) old->moveByAndRelease({0, 0}, this);
    moveInto(*item, *top_);
    rt::Rect r = item->getValidRect(*top_);
    // Puts the middle of the lower edge on the holder's origin: a rectangle at x -20, 60 wide with
    // its bottom at 30 moves the item by (-10, -30).
    item->setPosition(item->x() - (r.x + r.width / 2), item->y() - r.bottom());
}

// --- braces

void Person::setJiaYa(int kind) {
    Parts& p = parts_;
    if (kind >= 1) {
        hasJiaYa_ = true;
        for (const auto& face : {p.normal, p.sad, p.happy, p.talk}) show(face, false);
        show(p.jiaYaFace, true);
        show(p.jiaYa, true);
        // A kind beyond the artwork's frames shows the last one.
        if (p.jiaYaClip) p.jiaYaClip->gotoAndStop(std::min(kind, p.jiaYaClip->totalFrames()));
    } else {
        // Cleared before setStatus(), which would otherwise return early and leave the character
        // without a face.
        hasJiaYa_ = false;
        show(p.jiaYaFace, false);
        show(p.jiaYa, false);
        setStatus(realStatus_);
    }
}

// --- taking off by a press

void Person::onKouZhaoDown(rt::Event& event) { pressWorn(event, Kept::KouZhao); }
void Person::onGlassDown(rt::Event& event) { pressWorn(event, Kept::Glass); }
void Person::onHatDown(rt::Event& event) { pressWorn(event, Kept::Hat); }
void Person::onJiaYaDown(rt::Event& event) { pressWorn(event, Kept::JiaYa); }

void Person::pressWorn(rt::Event& event, Kept kind) {
    ItemPtr* kept = nullptr;
    rt::MovieClip* view = nullptr;
    switch (kind) {
        case Kept::KouZhao: kept = &lastKouZhao_; view = parts_.kouZhaoClip.get(); break;
        case Kept::Glass: kept = &lastGlass_; view = parts_.glasses.get(); break;
        case Kept::Hat: kept = &lastHat_; view = parts_.hat.get(); break;
        // No view here: the braces clip is put away by setJiaYa(0) at the end.
        case Kept::JiaYa: kept = &lastJiaYa_; break;
        default: return;
    }
    // Nothing kept behind the view: the press is the character's own.
    if (!*kept) return;
    // Keeps the press from reaching the character, which would be dragged along with the thing
    // taken off.
    event.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->touchedId = MouseTouch::pointerId(event);
    record->curPoint = MouseTouch::stagePoint(event);
    // The slot is emptied before the drag starts, so if the item is dropped on this same character
    // again it is not taken for an old one to give back.
    ItemPtr item = std::move(*kept);
    record->view = item;
    showLast(view);
    rt::Point at = globalToLocal(record->curPoint);
    item->setPosition(at.x, at.y);
    // The item needs a parent before the dispatch, because "drag_start" has to bubble up from it
    // to the game screen.
    addChild(item);
    events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, record);
    item->dispatchEvent(drag);
    if (kind == Kept::JiaYa) setJiaYa(0);
}

// --- red eyes and the mouth

void Person::registerEye(RedEye& overlay) {
    // An overlay that registers again is not added twice. A new one takes over the present state
    // of the eyes.
    for (const auto& e : eyes_)
        if (e.lock().get() == &overlay) return;
    eyes_.push_back(std::static_pointer_cast<RedEye>(overlay.self()));
    overlay.setVisible(eyeRed_);
}

void Person::registerMouth(EatMouth& mouth) {
    mouth_ = &mouth;
    mouthNode_ = mouth.self();
}

void Person::treatEye(bool left) {
    for (const auto& e : eyes_)
        if (auto overlay = e.lock()) overlay->treat(left);
}

void Person::setInTreating() {
    // Stops checkEye() altogether, so neither the countdown nor the bubble runs during the
    // treatment.
    isTreating_ = true;
    hideBubble();
    needStatus_ = NEED_STATUS_WAIT;
}

void Person::setTreated() { setRedEye(false); }

void Person::setEndTeat() {
    isTreating_ = false;
    // Counts down only while the eyes are not red, so a character that leaves uncured is not
    // affected by it.
    redEyesTime_ = kRedEyesAfterChair;
}

void Person::setRedEye(bool red) {
    // The shared count moves only on a real change; curing healthy eyes must not free a place
    // another character holds.
    if (red != eyeRed_) {
        eyeSickers = std::max(0, eyeSickers + (red ? 1 : -1));
        log(this, red ? "red eyes" : "eyes cured", skin_);
    }
    eyeRed_ = red;
    for (const auto& e : eyes_) {
        auto overlay = e.lock();
        if (!overlay) continue;
        if (red) overlay->setSick();
        else overlay->setVisible(false);
    }
}

bool Person::isInPanel() const {
    if (!stage() || !parent()) return false;
    // A panel is recognised as the parent of the character's parent, so one placed directly in a
    // panel does not count.
    return dynamic_cast<const IPersonPanel*>(parent()->parent()) != nullptr;
}

void Person::checkEye(const rt::RecordPtr& tick) {
    if (isTreating_) return;
    const double dt = (tick ? tick->number("dt") : 0) / 1000;
    if (!eyeRed_) {
        // With the limit reached the countdown stands still and goes on from the same value once
        // someone is cured.
        if (eyeSickers >= MAX_EYE_SICKERS) return;
        redEyesTime_ -= dt;
        if (redEyesTime_ > 0) return;
        setRedEye(true);
        needStatus_ = NEED_STATUS_WAIT;
        needTime_ = fromTo2x(kNeedWait);
        return;
    }
    if (isInPanel()) return;
    // The bubble goes round four states: waiting, growing, standing for 5 s, shrinking. The tick
    // moves it out of waiting and standing; the end of each tween moves it out of the other two.
    switch (needStatus_) {
        case NEED_STATUS_WAIT:
            if (!isInView()) {
                needTime_ = 0;  // grows as soon as it comes into view
                return;
            }
            needTime_ -= dt;
            if (needTime_ > 0) return;
            needStatus_ = NEED_STATUS_SHOW;
            tweenBubble(1, &Person::onBubbleShow);
            return;
        case NEED_STATUS_STANDBY:
            needTime_ -= dt;
            if (needTime_ > 0) return;
            needStatus_ = NEED_STATUS_HIDE;
            tweenBubble(0, &Person::onBubbleHide);
            return;
        default: return;  // the bubble's tween runs
    }
}

void Person::tweenBubble(double to, void (Person::*done)()) {
    const rt::NodePtr& bubble = parts_.needBubble;
    // Without a bubble the completion runs at once, so the states still advance.
    if (!bubble) return (this->*done)();
    // The completion holds the character weakly and does nothing if it has gone in the meantime.
    rt::Tween::to(bubble, kBubbleTween, {{"scaleX", to}, {"scaleY", to}},
                  {.ease = rt::ease::linear, .onComplete = [this, done, alive = std::weak_ptr(self())] {
                       if (!alive.expired()) (this->*done)();
                   }});
}

void Person::onBubbleShow() {
    needTime_ = kNeedShown;
    needStatus_ = NEED_STATUS_STANDBY;
}

void Person::onBubbleHide() {
    needStatus_ = NEED_STATUS_WAIT;
    // Between two bubbles lie 5 s to just under 10 s of time in view.
    needTime_ = fromTo2x(kNeedWait);
}

void Person::hideBubble() {
    if (!parts_.needBubble) return;
    // Killed first, or a running tween would scale the bubble up again after it was hidden.
    rt::Tween::killTweensOf(parts_.needBubble);
    parts_.needBubble->setScale(0);
}

// --- the food channel

rt::Point Person::foodMouthPoint() const {
    const auto& marker = parts_.eatAni;
    // For character 8 the marker stands at -380, which puts the mouth at -247.
    return marker ? rt::Point{marker->x(), marker->y() + kEatAniToMouth} : mouthPoint();
}

void Person::doDrinkOrEat(const rt::RecordPtr& payload) {
    // The channel reaches the characters all at once, so those out of sight, with braces or
    // already eating drop out before anything is measured.
    if (!stage() || !DropTarget::ancestorsVisible(*this) || hasJiaYa_ || realStatus_ == EAT) return;
    rt::NodePtr obj = payload ? payload->get("obj").asNode() : nullptr;
    // A report without an item means that the food is gone: an open, waiting mouth closes again.
    if (!obj) {
        if (realStatus_ == WAIT_EAT) {
            eyePointTo(std::nullopt);
            setStatus(NORMAL);
        }
        return;
    }
    auto* item = dynamic_cast<InteractiveObj*>(obj.get());
    if (!item) return;
    rt::Rect r = item->getValidRect(*this);
    rt::Point c = centre(r);
    double d = distance(c, foodMouthPoint());
    if (d > FOOD_SEEN) {
        // Only a character that was waiting has to be put back; the others are left as they are,
        // since reports come for food anywhere.
        if (realStatus_ == WAIT_EAT) {
            if (mouth_ && !mouthNode_.expired()) mouth_->reset();
            setStatus(NORMAL);
            eyePointTo(std::nullopt);
        }
        return;
    }
    if (d < FOOD_REACHED) return eatFromChannel(obj);
    if (realStatus_ != WAIT_EAT) setStatus(WAIT_EAT);
    // Asked again because a sad character refuses WAIT_EAT; its eyes then do not follow the food.
    if (realStatus_ == WAIT_EAT) eyePointTo(localToGlobal(c));
}

void Person::eatFromChannel(const rt::NodePtr& obj) {
    eyePointTo(std::nullopt);
    // Booked for a drink as well as for food, and before it is known whether the food can be
    // eaten; the empty report clears the channel for the characters still waiting.
    rt::Tween::delayedCall(
        kClearFoodDelay, [] { vo::GameData::foodListener().notify(rt::Record::make({{"obj", nullptr}})); }, self());
    if (auto* drink = dynamic_cast<IDrinkable*>(obj.get())) {
        drink->doDrink();
        setStatus(EAT);
        return;
    }
    auto* food = dynamic_cast<IEatable*>(obj.get());
    if (!food || !food->canEat()) return;
    food->doEat();
    controller::sound::SoundCtrller::getInstance().showFx("FX_EAT");
    // Counted for food alone, as drinks have returned above. From the fifth one on the medal is
    // shown if it has not been won.
    if (++foodEatCount >= kFoodMedalFrom) {
        auto medals = vo::RewardsCollection::getInstance();
        if (!medals->hasGot(vo::RewardsCollection::MEDAL_FOOD)) medals->show(vo::RewardsCollection::MEDAL_FOOD);
    }
    setStatus(EAT);
}

void Person::eyePointTo(std::optional<rt::Point> stagePoint) {
    const auto& face = parts_.eat;
    if (!face) return;
    const std::string prefix = "eye" + std::to_string(skin_) + "_";
    std::shared_ptr<rt::MovieClip> clips[2] = {face->getChildByNameAs<rt::MovieClip>(prefix + "1"),
                                               face->getChildByNameAs<rt::MovieClip>(prefix + "2")};
    const EyeRow& row = kEyes[skin_ - 1];
    auto placeBalls = [&](rt::Point left, rt::Point right) {
        for (const auto& clip : clips) {
            if (!clip) continue;
            if (rt::NodePtr ball = clip->getChildByName("leftBall")) ball->setPosition(left.x, left.y);
            if (rt::NodePtr ball = clip->getChildByName("rightBall")) ball->setPosition(right.x, right.y);
        }
    };
    if (!stagePoint) {
        placeBalls(row.leftRest, row.rightRest);
        // At rest the eye clips play on by themselves; following food holds them on frame 1, so
        // that the balls stay where they are put.
        for (const auto& clip : clips)
            if (clip) clip->play();
        return;
    }
    for (const auto& clip : clips)
        if (clip) clip->gotoAndStop(1);
    if (!clips[0]) return;
    // The eye table is in the first clip's coordinates, so the food is brought there too. The
    // places found are used for both clips.
    const rt::Point p = clips[0]->globalToLocal(*stagePoint);
    auto lean = [&](rt::Point c) {
        double theta = std::atan2(p.y - c.y, p.x - c.x);
        double d = distance(c, p);
        // With a radius of 30, food 20 px away puts the ball right on it, food 250 px away moves
        // it by half, 15, and from 500 px on it leans the full 30. The ball never leaves its
        // circle.
        double r = d <= row.radius ? d : std::min(1.0, d / kEyeLean) * row.radius;
        return rt::Point{c.x + r * std::cos(theta), c.y + r * std::sin(theta)};
    };
    placeBalls(lean(row.leftCentre), lean(row.rightCentre));
}

// --- the arm reach

void Person::checkMoveObj(const rt::RecordPtr& payload) {
    // In a panel the arms are left alone.
    if (!setUp_ || !stage() || isInPanel()) return;
    rt::NodePtr view = payload ? payload->get("view").asNode() : nullptr;
    if (!view) return;
    // An item far beyond any drawing of a character leaves lowered arms as they are: spare measuring the drawing.
    if (leftHand_->rotation() == 0 && rightHand_->rotation() == 0) {
        rt::Point at = globalToLocal(view->localToGlobal({0, 0}));
        if (std::hypot(at.x, at.y) > kFarFromArms) return;
    }
    rt::Rect o = getBounds(this);
    // Widened at the sides only, so the arms begin to reach a little before the item touches the
    // drawing.
    o = {o.x - ARM_MARGIN, o.y, o.width + 2 * ARM_MARGIN, o.height};
    rt::Rect i = view->getBounds(this);
    if (!o.intersects(i)) {
        // Also lowers the arms again when an item that was near has moved away.
        setLeftArmRotation(0);
        setRightArmRotation(0);
        return;
    }
    // The arms reach for the middle of the item's lower edge, and its side of the character's
    // origin picks the arm.
    rt::Point p{i.x + i.width / 2, i.bottom()};
    bool left = p.x < 0;
    const rt::Sprite& pivot = left ? *leftHand_ : *rightHand_;  // the hands stand at the arms' pivots
    constexpr double kDegrees = 180 / 3.14159265358979323846;
    double theta = std::atan2(p.y - pivot.y(), p.x - pivot.x()) * kDegrees;
    // A reach of 150 degrees turns the left arm by 25, and anything past 175 stops at 50. On the
    // right, 30 degrees give -28 and -10 degrees stop at -55.
    if (left) setLeftArmRotation(std::clamp(theta - kLeftArmFrom, 0.0, kLeftArmMax));
    else setRightArmRotation(std::clamp(theta - kRightArmFrom, kRightArmMin, 0.0));
}

}  // namespace hospital::ui::base
