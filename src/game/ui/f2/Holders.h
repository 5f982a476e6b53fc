#pragma once
// The open holders and decor pieces of floor 2: each a thin class carrying
// its row of numbers for the holder idiom (ui/base/Holder.h).
#include "game/ui/base/CatalogueItems.h"
#include "game/ui/base/Holder.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f2 {

// The props the holders here are drawn with: plain items (the vase on the desk).
class HuaPen2 : public base::TypedItem<0> {};

// The desk of floor 2: an item stays where it was let go.
class Desk : public base::Holder {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.Desk";
    Desk();
};

// The little cabinet: books on its inner shelf, its top starts empty.
class XiaoGui : public base::LittleCabinet, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.XiaoGui";
    XiaoGui();
};

// The report holder: two slots, each wrapping its drawn sheet; a sheet goes
// to the slot its registration point is over and slides onto the slot's spot.
class ReporterC : public base::Holder, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.ReporterC";
    ReporterC();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    std::optional<rt::Rect> probe(const rt::Rect& r) override;

private:
    std::shared_ptr<rt::Sprite> slot1_, slot2_;
};

}  // namespace hospital::ui::f2
