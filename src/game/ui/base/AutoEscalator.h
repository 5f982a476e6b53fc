#pragma once
// One path of an escalator: a clip with a holder `container` just above its
// first drawn child. A character rides it along `lines` from the near end
// (handle) or along `antiLines` from the far end (antiHandle), at
// Constant::ESCALATOR_SPEED on the frame clock. At the end a rider that was
// dropped on is reported with "Escalator" {_data: its record} on
// GameData::escalatorPersonListener(); one that arrived from another floor
// steps off onto the floor that holds the escalator.
#include <deque>
#include <memory>
#include <vector>

#include "game/vo/LineVo.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class AutoEscalator : public rt::MovieClip {
public:
    static constexpr const char* ESCALATOR = "Escalator";
    static constexpr double STEP_OFF_X = 200, STEP_OFF_Y = -100;

    struct Rider {
        std::weak_ptr<rt::DisplayObject> person;
        int targetFloor = 0;
        int dir = 1;
        bool isAuto = false;
        std::deque<vo::LineVo> lines;  // the segments still to ride, the current one first
        double xspeed = 0, yspeed = 0;  // unit direction of the current segment
        double length = 0;              // of the current segment
        double travelled = 0;           // along the current segment
    };

    ~AutoEscalator() override;
    void onConstructed() override;

    // Rides from where the character stands to the near end of `lines`, then along them.
    void handle(const rt::NodePtr& person);
    // Rides from the far end along `antiLines`.
    void antiHandle(const rt::NodePtr& person);

    std::vector<vo::LineVo> lines, antiLines;
    int dir = 1;  // +1 up, -1 down
    const std::vector<Rider>& items() const { return items_; }
    rt::Sprite& container() { return *container_; }

private:
    void ride(const rt::NodePtr& person, std::deque<vo::LineVo> path, bool isAuto);
    static void startSegment(Rider& rider);
    void onTick(const rt::RecordPtr& tick);
    void arrive(Rider& rider, rt::DisplayObject& person);

    std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    std::vector<Rider> items_;
    bool ticking_ = false;
};

}  // namespace hospital::ui::base
