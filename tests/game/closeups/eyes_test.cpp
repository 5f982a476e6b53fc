#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../floors/floor_fixture.h"
#include "game/MouseTouch.h"
#include "game/core/Ticker.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/TreatEye.h"
#include "game/ui/base/RedEye.h"
#include "game/ui/base/SmallPerson.h"
#include "runtime/base/device.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/class_registry.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"

namespace hospital::test {
namespace {

using ui::TreatEye;
using ui::base::Person;
using ui::base::RedEye;
using ui::base::SmallPerson;

// Every red-eye overlay of a character, in every face.
void findOverlays(const rt::DisplayObjectContainer& in, std::vector<std::shared_ptr<RedEye>>& out) {
    for (const auto& child : in.children()) {
        if (auto overlay = std::dynamic_pointer_cast<RedEye>(child)) out.push_back(overlay);
        if (auto* inner = child->asContainer()) findOverlays(*inner, out);
    }
}

class EyeGameTest : public FloorTest {
protected:
    EyeGameTest() {
        core::Ticker::getInstance().init(*stage, 24);
        if (auto* fake = dynamic_cast<rt::FakeAudioBackend*>(&rt::audio())) fake->addSound("FX_COMPLETE", 500);
        seat->setPosition(300, 700);
        stage->addChild(seat);
        ui::CrossPromo::getInstance()->showBack(false);  // the chair stands in a room
    }
    ~EyeGameTest() override {
        // The game is one for the application: a test that leaves it open closes it by winning.
        if (game->isOpen()) {
            frames(60);
            strokeOverBothEyes();
            frames(24 * 4);
        }
        EXPECT_FALSE(game->isOpen());
    }

    // Character n sitting in the seat, its eyes red.
    std::shared_ptr<SmallPerson> seated(int n) {
        auto p = rt::nodeAs<SmallPerson>(rt::ClassRegistry::instance().create(SmallPerson::CLASS_NAME));
        p->setName("person" + std::to_string(n));
        p->setPosition(0, 56);
        seat->addChild(p);
        frames(1);
        for (const auto& overlay : overlays(*p)) overlay->setSick();
        return p;
    }
    static std::vector<std::shared_ptr<RedEye>> overlays(const Person& p) {
        std::vector<std::shared_ptr<RedEye>> out;
        findOverlays(p, out);
        return out;
    }
    // The patch of the face shown now.
    static std::shared_ptr<rt::DisplayObject> patch(const Person& p, bool left) {
        for (const auto& overlay : overlays(p)) {
            bool shown = true;
            for (const rt::DisplayObject* n = overlay.get(); n; n = n->parent()) shown = shown && n->visible();
            if (shown) return overlay->getChildByName(left ? "left" : "right");
        }
        return nullptr;
    }

    // Opens the game and waits for the character to rise and the arm to slide in.
    void open(const std::shared_ptr<Person>& p) {
        stage->addChild(game);
        ASSERT_TRUE(game->show(p));
        frames(50);
    }
    rt::Point bottleAt() const { return game->bottle->localToGlobal({0, 0}); }
    void press(rt::Point at, int finger = -1) {
        input.down(at.x, at.y, finger);
        frames(1);
    }
    void move(rt::Point to, int finger = -1) {
        input.move(to.x, to.y, finger);
        frames(1);
    }
    void release(rt::Point at, int finger = -1) {
        input.up(at.x, at.y, finger);
        frames(1);
    }
    // Picks the bottle up and draws it over the right eye, then the left, the finger kept down.
    void strokeOverBothEyes(int finger = -1) {
        press(bottleAt(), finger);
        move({1500, 300}, finger);
        move({1340, 300}, finger);  // over the right eye: its drop leaves at x 1230
        move({1100, 300}, finger);
        move({895, 300}, finger);  // over the left eye: its drop leaves at x 785
    }
    int interstitials() const {
        return static_cast<int>(std::count(trace.lines().begin(), trace.lines().end(),
                                           "[controller::GDTController] 这里出插屏广告"));
    }
    int drops() const {
        int n = 0;
        for (const auto& child : game->children()) n += child->name().empty() && child->alpha() < 1 && child != game->backdrop;
        return n;
    }
    bool backShown() {
        auto back = ui::CrossPromo::getInstance()->getChildByName("btnBack");
        return back && back->visible();
    }

    std::shared_ptr<TreatEye> game = TreatEye::getInstance();
    std::shared_ptr<rt::Sprite> seat = std::make_shared<rt::Sprite>();
};

// Each character rises to its own height, and its eyes lie where the drops land, on either side.
// Characters 1, 6, 8 and 13 are written to eye-shots/ of the test's folder as the drops fall.
TEST_F(EyeGameTest, EveryCharacterRisesToItsHeightWithItsEyesUnderTheDropsAndGoesBackCured) {
    std::filesystem::create_directories("eye-shots");
    for (int n = 1; n <= Person::PEOPLE; ++n) {
        SCOPED_TRACE("character " + std::to_string(n));
        auto p = seated(n);
        stage->addChild(game);
        ASSERT_TRUE(game->show(p));
        EXPECT_FALSE(backShown());
        EXPECT_EQ(p->parent(), game.get());
        EXPECT_EQ(game->getChildIndex(p.get()), game->getChildIndex(game->backdrop.get()) + 1);
        EXPECT_DOUBLE_EQ(p->scaleX(), TreatEye::PERSON_SCALE);
        EXPECT_DOUBLE_EQ(p->x(), TreatEye::PERSON_X);
        EXPECT_DOUBLE_EQ(p->y(), TreatEye::targetY(n) + 1080);
        EXPECT_FALSE(p->mouseEnabled());
        EXPECT_TRUE(p->isTreating());
        EXPECT_FALSE(game->arm->visible());
        frames(25);
        EXPECT_DOUBLE_EQ(p->y(), TreatEye::targetY(n));
        EXPECT_TRUE(game->arm->visible());
        double slid = game->arm->x();
        frames(25);
        EXPECT_GT(slid, 300) << "the arm comes in from the right";
        EXPECT_DOUBLE_EQ(game->arm->x(), 0);

        // Each eye lies under the strip where the drops of its side land (a finger anywhere over the
        // eye's strip lets a drop fall 110 px to its left), on the line where they end, and within
        // 50 px of the drop that a release near the eye pours from above it (x 915 or 1365, less 110),
        // where every character's eye sits.
        for (bool left : {true, false}) {
            auto eye = patch(*p, left);
            ASSERT_TRUE(eye);
            rt::Rect r = eye->getBounds(stage.get());
            double x = r.x + r.width / 2, y = r.y + r.height / 2;
            double from = left ? 765 - 110 : 1212 - 110, to = left ? 985 - 110 : 1424 - 110;
            EXPECT_TRUE(from < x && x < to) << (left ? "left" : "right") << " eye at x " << x;
            EXPECT_NEAR(x, left ? 915 - 110 : 1365 - 110, 50) << (left ? "left" : "right") << " eye";
            EXPECT_NEAR(y, TreatEye::DROP_END_Y, 50) << (left ? "left" : "right") << " eye";
        }
        strokeOverBothEyes();
        frames(8);
        if (n == 1 || n == 6 || n == 8 || n == 13) {  // for a look by eye: both drops falling onto the eyes
            auto shot = std::make_shared<rt::BitmapData>(1920, 1080);
            rt::CairoRenderer().render(*stage, shot->surface());
            EXPECT_TRUE(rt::savePng(shot->surface(), "eye-shots/person" + std::to_string(n) + ".png"));
        }
        frames(7);
        EXPECT_EQ(game->completeCount, 2);
        release({895, 300});
        frames(24 * 3 + 2);
        EXPECT_EQ(game->parent(), nullptr);
        EXPECT_EQ(p->parent(), seat.get());
        EXPECT_EQ(p->x(), 0);
        EXPECT_EQ(p->y(), 56);
        EXPECT_EQ(p->scaleX(), 1);
        EXPECT_TRUE(p->mouseEnabled());
        EXPECT_TRUE(backShown());
        p->removeFromParent();
    }
}

TEST_F(EyeGameTest, OneStrokeOverBothEyesWinsAtTheSecondLandingWhileTheFingerIsStillDown) {
    auto p = seated(2);
    open(p);
    trace.clear();
    takeSounds();
    strokeOverBothEyes();
    EXPECT_TRUE(game->status[0] && game->status[1]);
    EXPECT_EQ(game->bottle->parent(), game.get()) << "the dragged bottle is on top of the game";
    EXPECT_EQ(game->completeCount, 0) << "the drops are still falling";
    frames(2);
    EXPECT_DOUBLE_EQ(game->bottle->rotation(), TreatEye::TILTED);
    frames(13);
    EXPECT_EQ(game->completeCount, 2);
    EXPECT_EQ(p->status(), Person::HAPPY);
    for (const auto& overlay : overlays(*p)) EXPECT_FALSE(overlay->visible()) << "the red eyes are gone";
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"FX_COMPLETE"});
    EXPECT_LT(game->effects->currentFrame(), game->effects->totalFrames()) << "the win plays";
    EXPECT_EQ(game->getChildIndex(game->effects.get()), game->numChildren() - 1);

    // The finger still moves and lets go: the bottle went home already and stays there.
    move({1340, 300});
    release({1340, 300});
    frames(6);
    EXPECT_FALSE(game->bottleInfo);
    EXPECT_EQ(bottleAt().x, TreatEye::REST.x);
    EXPECT_EQ(bottleAt().y, TreatEye::REST.y);
    press(bottleAt());
    EXPECT_FALSE(game->bottleInfo) << "the bottle no longer answers a press";
    release(bottleAt());
    frames(24 * 3);
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(game->bottle->parent(), game->arm.get());
    EXPECT_EQ(game->effects->currentFrame(), game->effects->totalFrames()) << "the win ends on its empty frame";
    for (const auto& overlay : overlays(*p))
        for (const char* side : {"left", "right"}) EXPECT_EQ(overlay->getChildByName(side)->alpha(), 0) << side;
}

TEST_F(EyeGameTest, ReleasesPourOnTheEyeTheyAreNearAndOtherwiseSendTheBottleHome) {
    auto p = seated(13);
    open(p);
    // Far from both eyes: back to its rest place in 0.2 s, upright, and no drop.
    press(bottleAt());
    move({300, 900});
    release({300, 900});
    EXPECT_TRUE(game->bottleInfo) << "a press during the return is not taken";
    frames(5);
    EXPECT_FALSE(game->bottleInfo);
    EXPECT_EQ(bottleAt().x, TreatEye::REST.x);
    EXPECT_DOUBLE_EQ(game->bottle->rotation(), TreatEye::UPRIGHT);
    EXPECT_EQ(drops(), 0);

    // Near the left eye's point: the bottle goes above it and pours.
    press(bottleAt());
    move({1000, 700});
    release({1000, 700});
    frames(12);
    EXPECT_NEAR(game->bottle->x(), 915, 8);
    EXPECT_NEAR(game->bottle->y(), 318, 8);
    frames(20);
    EXPECT_TRUE(game->status[0]);
    EXPECT_FALSE(game->status[1]);
    EXPECT_EQ(game->completeCount, 1);
    EXPECT_FALSE(game->bottleInfo);

    // Near the left point again, with that eye treated and far from the right one: home.
    press(bottleAt());
    move({919, 658});
    release({919, 658});
    frames(5);
    EXPECT_FALSE(game->bottleInfo);
    EXPECT_FALSE(game->status[1]);

    // Near the right eye's point.
    press(bottleAt());
    move({1250, 760});
    release({1250, 760});
    frames(12);
    EXPECT_NEAR(game->bottle->x(), 1365, 8);
    frames(20);
    EXPECT_TRUE(game->status[1]);
    EXPECT_EQ(game->completeCount, 2);
}

TEST_F(EyeGameTest, OnlyTheFingerThatHoldsTheBottleMovesIt) {
    rt::DeviceInfo saved = rt::device();
    rt::device().touchSupported = true;
    rt::device().os = "Android 13";
    MouseTouch::init(*stage);
    auto p = seated(6);
    open(p);
    press(bottleAt(), 1);
    rt::Point held = bottleAt();
    press(held, 2);  // a second finger on the bottle
    move({895, 300}, 2);
    release({895, 300}, 2);
    ASSERT_TRUE(game->bottleInfo);
    EXPECT_EQ(game->bottleInfo->id, 1);
    EXPECT_EQ(bottleAt().x, held.x);
    EXPECT_FALSE(game->status[0]);
    move({895, 300}, 1);
    EXPECT_TRUE(game->status[0]);
    release({895, 300}, 1);
    frames(30);
    strokeOverBothEyes(1);
    release({895, 300}, 1);
    frames(24 * 4);
    EXPECT_FALSE(game->isOpen());
    rt::device() = saved;
    MouseTouch::init(*stage);
}

TEST_F(EyeGameTest, ASecondGameCannotOpenOverTheFirstAndEverySecondWinAsksForAnAdvert) {
    auto first = seated(1);
    auto second = seated(8);
    trace.clear();
    std::vector<int> asked;
    for (int game_n = 1; game_n <= 4; ++game_n) {
        open(first);
        EXPECT_FALSE(game->show(second)) << "refused while open";
        EXPECT_EQ(second->parent(), seat.get());
        EXPECT_EQ(second->scaleX(), 1);
        EXPECT_EQ(game->person, first);
        strokeOverBothEyes();
        release({895, 300});
        frames(24 * 4);
        EXPECT_EQ(first->parent(), seat.get());
        asked.push_back(interstitials());
    }
    int won = game->count;
    std::vector<int> expected;
    for (int i = 1; i <= 4; ++i) expected.push_back((won - 4 + i) / 2 - (won - 4) / 2);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(asked.back(), 2);
}

}  // namespace
}  // namespace hospital::test
