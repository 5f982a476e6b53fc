#pragma once
// The eye-drop game: a red-eyed character seen close up, and an arm holding
// an eye-drop bottle that the child drags over the eyes. A drop lands on each
// eye; at the second the character is cured, the win plays and the game
// closes 3 s later, putting the character back where it was.
//
// All positions are in the 1920 x 1080 design space the game is fitted to.
#include <memory>
#include <optional>

#include "runtime/base/geom.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace rt {
class Stage;
}

namespace hospital::ui {

namespace base {
class Person;
}

class TreatEye : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.TreatEye";
    static constexpr const char* DROP = "TPL_YAN_YAO_SHUI";
    static constexpr int MOUSE_ID = -9999;
    static constexpr double PERSON_SCALE = 5.57;
    static constexpr double PERSON_X = 1008;
    static constexpr double RISE_S = 1, ARM_S = 1;
    static constexpr double CLOSE_AFTER_S = 3;
    static constexpr double UPRIGHT = 150, TILTED = 60, TILT_S = 0.2;
    static constexpr rt::Point REST{1640, 716};
    static constexpr double RETURN_S = 0.2, POUR_S = 0.5, DROP_S = 0.5, DROP_END_Y = 500;
    static constexpr double RELEASE_REACH = 200;
    static constexpr std::uint32_t BACKDROP_COLOUR = 0x221E1F;
    static constexpr double BACKDROP_ALPHA = 0.8;

    enum class Bottle { Upright = 1, Tilted = 2 };
    struct BottleInfo {
        int id = MOUSE_ID;
        Bottle status = Bottle::Upright;
    };
    struct LastInfo {
        double x = 0, y = 0;
        std::shared_ptr<rt::DisplayObjectContainer> c;
        bool mouseEnabled = true, mouseChildren = true;
    };

    static const std::shared_ptr<TreatEye>& getInstance();
    // Where a character of this skin stands once it has risen.
    static double targetY(int skin);

    ~TreatEye() override;
    void onConstructed() override;

    // Starts the game for the character; its parent is set by the caller.
    // Refused (false) while a game is open or without a character.
    bool show(const std::shared_ptr<base::Person>& person);
    bool isOpen() const { return person != nullptr; }

    std::shared_ptr<rt::MovieClip> arm, effects;
    std::shared_ptr<rt::DisplayObject> bottle;
    std::shared_ptr<rt::Shape> backdrop;
    std::shared_ptr<base::Person> person;
    bool status[2] = {false, false};  // left and right eye treated (as seen on the screen)
    int completeCount = 0;            // drops landed in this game
    int count = 0;                    // games won since launch
    std::optional<BottleInfo> bottleInfo;
    LastInfo lastInfo;

private:
    void onPress(rt::Event& event);
    void onBottleDown(rt::Event& event);
    void onStageMove(rt::Event& event);
    void onStageUp(rt::Event& event);
    void listenToBottle(bool on);
    void stopFollowing();
    // The bottle under a stage point, raised by the drag offset; the point in game units.
    rt::Point followFinger(const rt::Event& event);
    void tilt(Bottle to);
    void pourAt(rt::Point restAt);
    void backToRest();
    void makeDrop(rt::Point at);
    void land(const std::shared_ptr<rt::DisplayObject>& drop);
    void win();
    void close();

    bool bottleListening_ = false;
    rt::Stage* listenedStage_ = nullptr;
};

}  // namespace hospital::ui
