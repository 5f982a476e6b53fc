#pragma once
// EatMouth: the mouth in a character's eating face. Frame 1 waits, its first
// child the opening animation (it ends open); frame 2 chews, its first child
// the chewing animation. The animation of the frame shown advances one frame
// per frame-clock tick; the end of a chew goes back to frame 1 and turns the
// character NORMAL. When it reaches the stage the mouth registers with the
// first character among its ancestors.
#include <memory>

#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class Person;

class EatMouth : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.base.EatMouth";

    EatMouth();
    ~EatMouth() override;
    void onConstructed() override;

    // Entering WAIT_EAT: the mouth opens (at once when it is open already).
    void wait();
    // Entering EAT: a chew starts from its first frame.
    void eat();
    // Back to the waiting mouth, shut.
    void reset();

    rt::MovieClip* curView() const { return curView_.get(); }
    Person* person() const { return person_; }

private:
    void takeView();
    void subscribe();
    void unsubscribe();
    void check(const rt::RecordPtr& tick);
    void onAddedToStage(rt::Event& event);

    std::shared_ptr<rt::MovieClip> curView_;
    Person* person_ = nullptr;
    bool stepping_ = false;
    rt::EventListener stageListener_;
    core::Listener::Callback step_;
};

}  // namespace hospital::ui::base
