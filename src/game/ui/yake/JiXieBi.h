#pragma once
// A robot arm of the eye and dental clinic: two bones, `arm1` turning about
// the shoulder and `arm2` about the elbow, and the tip `arm3`, which a drag
// carries. Within reach the tip stays under the finger and the elbow bends
// to one side (JiXieBi1 clockwise of the line from the shoulder to the tip,
// JiXieBi2 the other way); beyond it the arm stretches straight towards the
// finger. "FX_ROBOT_ARM" loops while the finger has moved within the last
// second. Releasing the first arm's tip less than 150 px from where it was
// pressed switches its light.
#include <memory>
#include <optional>
#include <string>

#include "game/ui/base/StageFollow.h"
#include "game/ui/yake/BoneVo.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::yake {

class JiXieBi : public rt::MovieClip {
public:
    static constexpr double TOGGLE_SLOP = 150;

    struct TouchedInfo {
        int id;
        rt::Point pt;      // the press, arm coordinates
        double distance;   // from the press to the tip
        rt::Point offset;  // the press minus the tip's place
    };

    ~JiXieBi() override;
    void onConstructed() override;

    // Poses the arm for a tip target in arm coordinates.
    void reach(rt::Point target);

    std::optional<BoneVo> bone1, bone2;
    rt::NodePtr tip() const { return arm3_; }
    bool isSoundOn() const { return sound_.isSoundOn(); }

protected:
    // side: +1 bends the elbow clockwise of the line to the target, -1 the other way.
    JiXieBi(int side, bool tipToggles, std::string soundKey);

private:
    void onArmDown(rt::Event& event);
    void onMove(rt::Event& event);
    void onStop(rt::Event& event);

    int side_;
    bool tipToggles_;
    rt::NodePtr arm3_;
    std::optional<TouchedInfo> touchedInfo_;
    base::StageFollow follow_;
    base::MoveSound sound_;
};

class JiXieBi1 : public JiXieBi {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.JiXieBi1";
    JiXieBi1() : JiXieBi(1, true, "jixiebi1") {}
};

class JiXieBi2 : public JiXieBi {
public:
    static constexpr const char* CLASS_NAME = "ui.yake.JiXieBi2";
    JiXieBi2() : JiXieBi(-1, false, "jixiebi2") {}
};

}  // namespace hospital::ui::yake
