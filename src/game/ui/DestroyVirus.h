#pragma once
// The germ game: six germs under the microscope, each dying on a tap; the
// game is won when the sixth death animation ends and closes 3 s later.
#include <memory>
#include <vector>

#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class DestroyVirus : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.DestroyVirus";
    static constexpr int GERMS = 6;
    static constexpr double CLOSE_AFTER_S = 3;

    static const std::shared_ptr<DestroyVirus>& getInstance();

    ~DestroyVirus() override;
    void onConstructed() override;

    // Opens the game; its parent is set by the caller.
    void show();

    std::vector<std::shared_ptr<rt::MovieClip>> items;  // the death animations under way
    int count = 0;                                       // germs finished in this game
    std::shared_ptr<rt::MovieClip> junbox, effects;

private:
    std::shared_ptr<rt::MovieClip> germ(int n) const;
    void onPress(rt::Event& event);
    void onGerm(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    // One germ more is finished; the sixth wins.
    void finish();
    void close();

    bool ticking_ = false;
};

}  // namespace hospital::ui
