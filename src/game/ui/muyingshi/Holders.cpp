/*
 * Gives each holder of the room its row of rules: which types it refuses or accepts, the box an
 * item must fit, and the rest function that turns the item's rectangle into the offset to its
 * resting place. The base Holder works from these rows, so most classes are a constructor only.
 * The report rack adds its own probe and drop, which place a sheet at a fixed spot.
 */
#include "game/ui/muyingshi/Holders.h"

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"

namespace hospital::ui::muyingshi {

using base::InteractiveObj;
using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

namespace {

// Level 70; a tall item goes further down until its top is at -90.
rt::Point settle(const rt::Rect& r) {
    // An item over 160 high can't stand on 70 with its top at -90 or lower. With top -100 and
    // bottom 75, the level alone would give -5 and a top of -105, so dy becomes 10 and the bottom
    // ends at 85.
    double dy = rest::level(70)(r.bottom());
    if (r.top() + dy < -90) dy = -90 - r.top();
    return {0, dy};
}

}  // namespace

ChuGui3::ChuGui3()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box = box::sides(-209, 254, 85),
              .into = Into::Self,
              .rest = rest::vertical(rest::level(51))}) {}

XiYuYongPin::XiYuYongPin()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box =
                  [](const rt::Rect& r) {
                      return r.left() > -152 && r.right() < 172 && r.height < 180 && r.bottom() < 88;
                  },
              .into = Into::Self,
              .rest = settle}) {}

Desk::Desk() : DecorHolder({"xiangKuang"}) {}

ZhangPeng::ZhangPeng() : DecorHolder({"toy"}) {}

ChuGui1::ChuGui1()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box =
                  [](const rt::Rect& r) {
                      // This box reaches down to 68, past the upper part, so an item accepted here
                      // may still be sent to the lower shelf by the rest function.
                      bool upper = r.left() > -19 && r.right() < 225 && r.top() > -504 && r.bottom() < 68;
                      return upper || box::sidesBetween(-248, 248, -67, 70)(r);
                  },
              .into = Into::Self,
              .rest =
                  [](const rt::Rect& r) {
                      using C = rest::Clamp;
                      // Built on the first call and then shared, as the walls are constants. The
                      // divider takes up x -19 to 5, with the end walls at -250 and 237.
                      static const auto sides = rest::clamps(
                          {{C::LeftWall, -250}, {C::PushLeft, -19}, {C::PushRight, 5}, {C::RightWall, 237}});
                      double b = r.bottom();
                      // The bottom edge alone picks the shelf: -90 goes to the upper band, -80 to
                      // the lower one. The side clamps apply only below, so an item keeps its x on
                      // the upper part.
                      if (b < -87) return rt::Point{0, rest::band(-148, -101)(b)};
                      return rt::Point{sides(r), rest::band(32, 55)(b)};
                  }}) {}

ChuGui2::ChuGui2()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_BABY},
              .box = box::sides(-383, 415, 222),
              .into = Into::Self,
              .rest = [](const rt::Rect& r) {
                  using C = rest::Clamp;
                  // Two dividers, at -102 to -72 and 175 to 205, split the lower shelf into three
                  // bays between the end walls.
                  static const auto sides = rest::clamps({{C::LeftWall, -360},
                                                          {C::PushLeft, -102},
                                                          {C::PushRight, -72},
                                                          {C::PushLeft, 175},
                                                          {C::PushRight, 205},
                                                          {C::RightWall, 404}});
                  double b = r.bottom();
                  // A bottom at 39 is raised to 29 on the upper shelf, while one at 40 drops to
                  // 156 on the lower.
                  if (b < 40) return rt::Point{0, rest::band(-45, 29)(b)};
                  return rt::Point{sides(r), rest::band(156, 220)(b)};
              }}) {}

BaoGaoJia::BaoGaoJia()
    : Holder({.accepted = {vo::Constant::TYPE_BAO_GAO_DAN}, .box = box::centred(-50, 50, 52), .into = Into::Self}) {}

void BaoGaoJia::onConstructed() {
    Holder::onConstructed();
    // Must run before a sheet is dropped, since handleDrop uses this layer without a test.
    sheets_ = layerAround("reporter");
}

std::optional<rt::Rect> BaoGaoJia::probe(const rt::Rect& r) {
    if (!row().box(r)) return std::nullopt;
    // The rectangle the sheet would take up, with its bottom at 65: one of 40 by 60 gives x -15, y
    // 5. It is centred on x 5, whereas handleDrop puts the origin there.
    return rt::Rect{5 - r.width / 2, 65 - r.height, r.width, r.height};
}

void BaoGaoJia::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = rt::nodeAs<InteractiveObj>(item.view);
    if (!obj) return;
    moveInto(*obj, *sheets_);
    // Across, the origin is brought to 5; down, it is the valid rectangle's bottom that counts,
    // measured in the rack's coordinates.
    obj->moveBy(5 - obj->x(), 65 - obj->getValidRect(*this).bottom());
}

}  // namespace hospital::ui::muyingshi
