#include "game/ui/f3/Holders.h"

#include "game/vo/Constant.h"

namespace hospital::ui::f3 {

using base::largeKinds;
namespace box = base::box;
namespace rest = base::rest;

Desk::Desk()
    : Holder({.refused = largeKinds(),
              .box = box::sidesBetween(-227, 227, 9, 97),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"huaLan"}}) {}

HengBan::HengBan()
    : Holder({.refused = largeKinds(),
              .box = box::sides(-193, 195, 11),
              .rest = rest::vertical(rest::level(-32)),
              .searchInner = true,
              .props = {"teaPack1", "cup1", "cup2", "teaPack2"}}) {}

Table::Table()
    : Holder({.refused = {vo::Constant::TYPE_PERSON, vo::Constant::TYPE_DAN_JIA, vo::Constant::TYPE_YI_DONG_LA_JI_TONG},
              .box = box::sidesBetween(-220, 208, -88, -6),
              .sort = Sort::WithoutOffset,
              .searchInner = true,
              .props = {"penZai2", "cup", "teaPack"}}) {}

}  // namespace hospital::ui::f3
