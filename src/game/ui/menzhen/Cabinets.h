#pragma once
// The outpatient clinic's closed furniture: the medicine cabinet with its
// three shelves (and the clinic's coin drawn inside), the low cabinet with a
// sliding door, and the two wardrobes of two hangers each.
#include <memory>
#include <optional>

#include "game/ui/base/DoorHolder.h"
#include "game/ui/base/Wardrobe.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::menzhen {

// The medicine cabinet: behind a click door, items up to 160 high go onto the
// nearest shelf below them (-131, 50, 233 in its drawn `container`), each
// measured by its bottom less the item's bottom offset. `coin_menzhen` stays
// where it is drawn.
class YaoGui : public base::ClickDoorHolder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.YaoGui";
    YaoGui();
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The correction of an item whose valid bottom in `container` is `bottom`.
    static double shelfCorrection(double bottom, double bottomOffset);
};

// The low cabinet: its `door` slides along under one finger, between x -227
// and 227; the cabinet takes what the door does not cover, into its drawn
// `container`, down onto 27 with no top above -67.
class XiaoGuiZi : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.XiaoGuiZi";
    static constexpr double DOOR_MIN = -227, DOOR_MAX = 227;
    static constexpr double MAX_HEIGHT = 150;

    XiaoGuiZi();
    ~XiaoGuiZi() override;
    void onConstructed() override;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    struct TouchedInfo {
        int id;
        double offset;  // the press's x in the cabinet less the door's x
    };
    void onDoorDown(rt::Event& event);
    void onMoveDoor(rt::Event& event);
    void onStopMove(rt::Event& event);
    void stopListening();

    rt::NodePtr door_;
    std::optional<TouchedInfo> touchedInfo_;
    std::weak_ptr<rt::DisplayObject> listenedStage_;
};

// A wardrobe of garments only: two hangers `cloth1` and `cloth2` among its
// own children. A garment is taken when its origin lies within 100 of the
// wardrobe's middle and 150 vertically of a hanger; it goes onto `cloth1`
// above the hangers' midpoint, else onto `cloth2`.
class YiGui : public base::Wardrobe, public vo::StaticObj {
public:
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    YiGui(int first, int second);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
};

class YiGui1 : public YiGui {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.YiGui1";
    YiGui1() : YiGui(3, 2) {}
};

class YiGui2 : public YiGui {
public:
    static constexpr const char* CLASS_NAME = "ui.menzhen.YiGui2";
    YiGui2() : YiGui(1, 2) {}
};

}  // namespace hospital::ui::menzhen
