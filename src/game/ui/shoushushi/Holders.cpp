/*
 * Each constructor hands its settings to a shared base that does the work; only the kinds, bounds
 * and rest heights are chosen here.
 */
#include "game/ui/shoushushi/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::shoushushi {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

BookStore::BookStore()
    : Holder({.refused = {vo::Constant::TYPE_PERSON},
              .box = box::sides(-130, 130, 45),
              .into = Into::Self,
              .rest = rest::vertical(rest::exact(24)),
              .sort = Sort::None}) {}

ObjDesk::ObjDesk()
    : Holder({.refused = largeKinds(),
              .box =
                  [](const rt::Rect& r) {
                      // The limits are strict: a bottom at 124 or 192 is refused, while 125 to 191
                      // passes if both sides stay inside 533.
                      return r.left() > -533 && r.right() < 533 && 124 < r.bottom() && r.bottom() < 192;
                  },
              .into = Into::DrawnContainer,
              .rest = rest::vertical(rest::band(154, 158)),
              .searchInner = true,
              .measureInContainer = true}) {}

ToolBox::ToolBox() : DecorHolder() {}

// Names the one kind it accepts, where the shelf and the desk name the kinds they refuse.
ShiGuanJia::ShiGuanJia()
    : Holder({.accepted = {vo::Constant::TYPE_SHI_GUAN},
              .box = box::sidesBetween(-67, 67, -49, 55),
              .rest = rest::vertical(rest::exact(45)),
              .sort = Sort::None,
              .props = {"shiGuan1", "shiGuan2"},
              .innerIndex = 0}) {}

}  // namespace hospital::ui::shoushushi
