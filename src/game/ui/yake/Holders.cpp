/*
 * Describes the clinic's open holders as rows of limits and resting rules that the shared Holder
 * works from. Most classes here are nothing but such a row. XiaoGuiTop adds a step of its own:
 * handleDrop first tries to snap a matching tool into its place and otherwise leaves the drop to
 * the base class and the row's resting rule.
 */
#include "game/ui/yake/Holders.h"

#include <cmath>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::yake {

using base::InteractiveObj;
using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

YaKeTools::YaKeTools()
    : Holder({.box = box::sidesBetween(-116, 115, -18, 76),
              .into = Into::DrawnContainer,
              .rest = rest::vertical(rest::exact(75)),
              .sort = Sort::None}) {}

Robot::Robot() : DecorHolder() {}

GlassGui::GlassGui()
    : Holder({.accepted = {vo::Constant::TYPE_GLASS},
              .box = box::sides(-155, 155, 200),
              .into = Into::Self,
              .rest = [](const rt::Rect& r) {
                  using C = rest::Clamp;
                  // Both tables are static, so they are built on the first call and shared by
                  // every GlassGui. The height is chosen from the bottom edge alone and the
                  // sideways place from the whole rectangle.
                  static const auto shelves = rest::ranges({{-INFINITY, -134, -134}, {-94, 8, 8}, {54, 168, 168}});
                  static const auto sides = rest::clamps({{C::LeftWall, -139}, {C::RightWall, 139}});
                  return rt::Point{sides(r), shelves(r.bottom())};
              }}) {}

YaGui::YaGui()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box = [](const rt::Rect& r) { return box::sides(-255, 255, 118)(r) && r.height < 200; },
              .into = Into::Self,
              .rest = rest::vertical(rest::ranges({{-INFINITY, -129, -129}, {-105, 76, 76}}))}) {}

const std::vector<XiaoGuiTop::Tool>& XiaoGuiTop::tools() {
    static const std::vector<Tool> list = {
        {vo::Constant::TYPE_SHI_LI_GUN, {20, 107}},
        {vo::Constant::TYPE_SHI_LI_ZHE_YAN, {132, 129}},
    };
    return list;
}

XiaoGuiTop::XiaoGuiTop()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_LUN_YI, vo::Constant::TYPE_YI_DONG_LA_JI_TONG,
                          vo::Constant::TYPE_DAN_JIA},
              .box = box::sides(-154, 196, 245),
              .into = Into::Self,
              .rest = rest::vertical(rest::level(224))}) {}

// Only the horizontal distance to the tool's own place counts, and REACH itself is too far. For
// the place at x 20, a tool let go at 45 is 25 away and snaps in; at 50 it is 30 away and is
// handled like any other item.
void XiaoGuiTop::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    // Going through stage coordinates gives a comparable x whatever parent the item has at this
    // moment.
    double x = globalToLocal(stagePositionOf(*obj)).x;
    for (const Tool& tool : tools()) {
        if (tool.kind != obj->type || std::abs(x - tool.at.x) >= REACH) continue;
        // The item must be a child of this holder before its index can be set, and the target
        // place is in this holder's coordinates. Index 0 then draws it behind the other children.
        moveInto(*obj, *this);
        setChildIndex(obj.get(), 0);
        obj->moveTo(tool.at.x, tool.at.y);
        return;
    }
    Holder::handleDrop(item);
}

}  // namespace hospital::ui::yake
