/*
 * Answers events by putting short-lived animations on a view. showUnlockEffect picks the animation
 * by event type. The dots and the stars then run on the shared Ticker, each adding up the `dt` of
 * its ticks to know its age, while the celebration follows the frames of its own clip. A
 * tick-driven effect holds one listener for as long as ticking_ is true and gives it up either at
 * its normal end or in its destructor.
 */
#include "game/effect/UnlockEffects.h"

#include <cmath>
#include <numbers>

#include "game/Linkage.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "runtime/assets/asset_library.h"
#include "runtime/base/random.h"

namespace hospital::effect {
namespace {

constexpr double CELEBRATION_X = 1051, CELEBRATION_Y = 432;

// With next() running from 0 to 1, the scale lies between 0.3 and 1.3.
double dotScale() { return rt::random::next() + 0.3; }

}  // namespace

// --- the twinkle

UnlockAni::UnlockAni(rt::Rect r) : rect(r) {
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &UnlockAni::onAdded));
}

// Covers a sprite destroyed in mid-effect; after a normal end ticking_ is already false and the
// listener gone.
UnlockAni::~UnlockAni() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &UnlockAni::onTick));
}

// Serves both the first placing and each restart, so a dot changes size and spot on every cycle.
void UnlockAni::place(rt::DisplayObject& dot) const {
    dot.setScale(dotScale());
    dot.setPosition(rect.x + rt::random::next() * rect.width, rect.y + rt::random::next() * rect.height);
}

void UnlockAni::onAdded(rt::Event& /*event*/) {
    if (started_) return;
    started_ = true;
    // A slot of 100 by 100 gives 10000 * 3 / 4800 = 6.25, so 6 dots. A very small area gives none,
    // and the first tick then ends the effect at once.
    int n = static_cast<int>(std::floor(std::abs(rect.width * rect.height) * DOTS_PER_AREA));
    for (int i = 0; i < n; ++i) {
        auto dot = rt::nodeAs<rt::MovieClip>(rt::assets().instantiate(DOT));
        if (!dot) break;
        place(*dot);
        // Each channel becomes an offset from 127 to 254. With the multipliers at zero the
        // artwork's own colour is lost and only its shape shows, in a random light tint.
        auto channel = [] { return (127 + rt::random::next() * 127) / 255.0; };
        rt::ColorTransform tint;
        tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
        tint.redOffset = channel() * 255;
        tint.greenOffset = channel() * 255;
        tint.blueOffset = channel() * 255;
        tint.alphaMultiplier = 0.5;
        dot->setColorTransform(tint);
        // Different starting frames keep the dots out of step; the minimum keeps the choice inside
        // a clip shorter than 14 frames.
        dot->gotoAndStop(rt::random::between(1, std::min(14, dot->totalFrames())));
        addChild(dot);
    }
    times = 0;
    isOver = false;
    ticking_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &UnlockAni::onTick));
}

void UnlockAni::onTick(const rt::RecordPtr& tick) {
    // Leaving the parent below may drop the last other reference; this one keeps the object alive
    // until the method returns.
    rt::NodePtr keep = self();
    // The children are copied first because removeChild shifts the indexes of those behind it.
    std::vector<rt::NodePtr> dots;
    for (int i = 0; i < numChildren(); ++i) dots.push_back(getChildAt(i));
    for (const rt::NodePtr& node : dots) {
        auto dot = rt::nodeAs<rt::MovieClip>(node);
        if (!dot) continue;
        dot->nextFrame();
        if (dot->currentFrame() < dot->totalFrames()) continue;
        // A dot is removed only on reaching its last frame, so the effect outlasts LIFE_MS until
        // every dot has played out.
        if (isOver) {
            removeChild(dot.get());
        } else {
            dot->gotoAndStop(1);
            place(*dot);
        }
    }
    times += tick ? tick->number("dt") : 0;
    if (times >= LIFE_MS) isOver = true;
    if (numChildren() > 0) return;
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &UnlockAni::onTick));
    removeFromParent();
}

// --- the star burst

UnlockStars::UnlockStars() {
    for (int i = 0; i < STARS; ++i) {
        rt::NodePtr star = rt::assets().instantiate(STAR);
        if (!star) break;
        // Ten stars at 36 degrees fill the circle; star 0 flies right along (1, 0).
        double a = i * 36 * std::numbers::pi / 180;
        rt::Point dir{std::cos(a), std::sin(a)};
        double r = rt::random::next();
        star->setRotation(i * 36);
        // The factor lies between -50 and 0, so a star starts behind the centre and flies through
        // it. With r = 0.4, star 0 starts at x = -30 and crosses the centre after three ticks of
        // 10 px.
        star->setPosition((r - 1) * 50 * dir.x, (r - 1) * 50 * dir.y);
        star->setScale(rt::random::next() * 0.5 + 0.8);
        addChild(star);
        stars_.push_back(star);
        // Pushed together with stars_, because onTick pairs the two lists by index.
        speeds.push_back(dir);
    }
    ticking_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &UnlockStars::onTick));
}

UnlockStars::~UnlockStars() {
    if (ticking_) core::Ticker::getInstance().removeListener(rt::bind(this, &UnlockStars::onTick));
}

void UnlockStars::onTick(const rt::RecordPtr& tick) {
    rt::NodePtr keep = self();
    times += tick ? tick->number("dt") : 0;
    // Opaque for the first half, then a linear fade: at 750 ms it is (1000 - 750) / 500 = 0.5. A
    // late tick can make it negative, hence the clamp below.
    double alpha = times <= LIFE_MS / 2 ? 1 : (LIFE_MS - times) / (LIFE_MS / 2);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        rt::DisplayObject& star = *stars_[i];
        // Turn and step are per tick, not per millisecond; only the fade and the end follow the
        // time.
        star.setRotation(star.rotation() + TURN_DEG);
        star.setPosition(star.x() + speeds[i].x * STEP_PX, star.y() + speeds[i].y * STEP_PX);
        star.setAlpha(std::max(0.0, alpha));
    }
    if (times < LIFE_MS) return;
    ticking_ = false;
    core::Ticker::getInstance().removeListener(rt::bind(this, &UnlockStars::onTick));
    removeFromParent();
}

// --- the celebration

void Celebrite::onConstructed() {
    rt::MovieClip::onConstructed();
    // A clip with fewer than 47 frames ends on its own last frame instead.
    addFrameScript(std::min(LAST_FRAME, totalFrames()), [this] {
        stop();
        if (parent()) removeFromParent();
    });
    gotoAndPlay(1);
}

void showUnlockEffect(rt::DisplayObjectContainer& view, const rt::Event& event) {
    const auto* data = dynamic_cast<const rt::DataEvent*>(&event);
    rt::RecordPtr payload = data ? data->data().asRecord() : nullptr;
    // The two slot effects need a node under "mc" and do nothing without it; "UnlockComplete"
    // needs no payload.
    rt::NodePtr slot = payload && payload->has("mc") ? payload->get("mc").asNode() : nullptr;
    if (event.type() == "UnlockEffect" && slot) {
        // The rectangle is measured in the view's coordinates, so the sprite can stay at the
        // view's origin and place its dots directly.
        view.addChild(std::make_shared<UnlockAni>(slot->getRect(&view)));
    } else if (event.type() == "UnlockEffect2" && slot) {
        rt::Rect r = slot->getRect(&view);
        auto stars = std::make_shared<UnlockStars>();
        stars->setPosition(r.x + r.width / 2, r.y + r.height / 2);
        view.addChild(stars);
    } else if (event.type() == "UnlockComplete") {
        rt::NodePtr clip = rt::assets().instantiate(Celebrite::TEMPLATE);
        if (!clip) return;
        clip->setPosition(CELEBRATION_X, CELEBRATION_Y);
        view.addChild(clip);
    }
}

void registerClasses() { link<Celebrite>(Celebrite::CLASS_NAME); }

}  // namespace hospital::effect
