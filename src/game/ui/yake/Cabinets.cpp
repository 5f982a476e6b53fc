/*
 * Builds two click-door cabinets out of constructor data alone. Both go through one helper that
 * fixes the resting level and the layer index, so they differ only in the box an item must fit and
 * in the children named as props.
 */
#include "game/ui/yake/Cabinets.h"

namespace hospital::ui::yake {

namespace {

constexpr const char* kDoorSound = "FX_DOOR";

// The box test and the names are taken by value and moved into the row, so callers can pass
// temporaries.
base::Holder::Row cabinet(base::box::Test box, std::vector<std::string> props) {
    return {.box = std::move(box),
            .rest = base::rest::vertical(base::rest::level(38)),
            .props = std::move(props),
            .innerIndex = 0};
}

}  // namespace

ChuGui1::ChuGui1()
    : ClickDoorHolder(cabinet([](const rt::Rect& r) { return r.height <= 155 && base::box::sidesBetween(-120, 90, -74, 75)(r); },
                              {"yanjing"}),
                      {.sound = kDoorSound}) {}

ChuGui2::ChuGui2()
    : ClickDoorHolder(cabinet(
                          [](const rt::Rect& r) {
                              return r.width <= 210 && r.height <= 155 && base::box::sidesBetween(-91, 120, -74, 75)(r);
                          },
                          {"yp1", "yp2"}),
                      {.sound = kDoorSound}) {}

}  // namespace hospital::ui::yake
