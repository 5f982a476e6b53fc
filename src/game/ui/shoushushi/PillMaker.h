#pragma once
// The pill maker of the operating room. The colour buttons `btn1` (red),
// `btn2` (blue) and `btn3` (yellow) fill up to three bands of the liquid,
// the newest on top (a fourth colour pushes the oldest out). A tap on the
// lever `switcher` at rest swings it; at its frame 9 the machine mixes for
// 2000 ms of frame-clock time, then a puff of smoke ("ShowSmoke") and a pill
// of the kind the colours make wait at (2, 93) in the pill holder. A press
// on the pill hands it into the drag and the machine starts again with no
// colours; until then the buttons and the lever do nothing.
#include <memory>
#include <set>
#include <vector>

#include "game/core/Listener.h"
#include "game/vo/SortChildren.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace hospital::ui::shoushushi {

class PillMaker : public rt::MovieClip, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.PillMaker";
    static constexpr const char* ITEM_CLASS = "ui.shoushushi.Pill";
    static constexpr int MAX_COLORS = 3;
    static constexpr int OPEN_FRAME = 9;
    static constexpr double MAKING_MS = 2000;
    static constexpr double PILL_X = 2, PILL_Y = 93;
    static constexpr double BAND_W = 443, BAND_H = 35;

    ~PillMaker() override;
    void onConstructed() override;

    // The pill kind (frame 1 to 7) the set of colours makes; 0 for none.
    static int getPillType(const std::set<int>& colors);
    // The colour of a button's number: 1 red, 2 blue, anything else yellow.
    static std::uint32_t getTransform(int color);

    const std::vector<int>& colors() const { return colors_; }
    bool canTouch() const { return canTouch_; }
    double times() const { return times_; }
    // The pill holder.
    rt::DisplayObjectContainer* pillContainer() const { return pillContainer_.get(); }
    // The colour bands, band 1 lowest.
    const std::vector<std::shared_ptr<rt::Shape>>& shapes() const { return shapes_; }

private:
    void onBtnDown(rt::Event& event);
    void render();
    void paint(rt::Shape& band, int index, std::uint32_t color, double alpha);
    void onSwitcherClick(rt::Event& event);
    void onSwitcherOpen();
    void check(const rt::RecordPtr& tick);
    void makePill();
    void onSwitcherClose();
    void onPillDown(rt::Event& event);
    void resetMachine();
    bool pillWaits() const;

    std::shared_ptr<rt::MovieClip> switcher_, yaoshui_;
    std::vector<rt::NodePtr> buttons_;
    std::shared_ptr<rt::Sprite> pillContainer_;
    std::shared_ptr<rt::Sprite> colorLayer_;
    std::vector<std::shared_ptr<rt::Shape>> shapes_;
    std::vector<int> colors_;
    bool canTouch_ = true;
    bool making_ = false;
    double times_ = 0;
};

}  // namespace hospital::ui::shoushushi
