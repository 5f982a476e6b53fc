/*
 * Weighs one character at a time. handleDrop() hands back the former occupant, takes the new one
 * into container_ and starts its move; the callback at the end of the move calls showReading(),
 * which finds the row for the character's number and sets text and dial. The parts `txt` and
 * `jindu` are looked up by name at each use, and a part that is not found is passed over.
 * container_ is made in onConstructed(), which must run before a drop.
 */
#include "game/ui/f3/WeightScale.h"

#include <cmath>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "game/vo/Constant.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/text_field.h"

namespace hospital::ui::f3 {

// The position of a row is its key: number 1 reads the first row, dial 56 and 20 kilograms.
// Inserting a row in the middle would shift the readings of the numbers after it.
const std::array<WeightScale::Reading, 13>& WeightScale::datas() {
    static const std::array<Reading, 13> rows{{{56, 20},
                                              {33, 25},
                                              {30, 22},
                                              {34, 21},
                                              {30, 19},
                                              {41, 15},
                                              {37, 26},
                                              {60, 30},
                                              {27, 14},
                                              {29, 40},
                                              {30, 45},
                                              {35, 30},
                                              {32, 28}}};
    return rows;
}

// Adding 0.5 before the floor sends halves up: 33 gives 16.5, then 17, while 56 gives 28.
int WeightScale::dialFrame(int dial) { return static_cast<int>(std::floor(dial * 0.5 + 0.5)); }

WeightScale::WeightScale() { acceptableList.push_back(vo::Constant::TYPE_PERSON); }

void WeightScale::onConstructed() {
    OccupantHolder::onConstructed();
    if (auto dial = getChildByNameAs<rt::MovieClip>("jindu")) dial->gotoAndStop(1);
    container_ = addLayer("container", 0, 0, true);
}

bool WeightScale::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!item.view) return false;
    rt::Point o = originIn(*item.view, *this);
    // Only the origin counts, and y has no limit upwards: (0, -500) passes, (70, 100) does not.
    return -70 < o.x && o.x < 70 && o.y < 311;
}

void WeightScale::handleDrop(const vo::TouchedPointItem& item) {
    evict(*container_, EVICTION);
    base::InteractiveObj* person = take(item.view, *container_);
    if (!person) return;
    // Setting x first leaves only the vertical part of the way to the move below.
    person->setX(PLATFORM.x);
    auto* who = dynamic_cast<base::Person*>(person);
    // An occupant that is not a Person is read as number 1.
    int skin = who ? who->skin() : 1;
    // The weak pointer lets the scale be destroyed during the move; the callback then does
    // nothing.
    std::weak_ptr<WeightScale> weak = std::static_pointer_cast<WeightScale>(self());
    person->moveTo(PLATFORM.x, PLATFORM.y, [weak, skin] {
        if (auto scale = weak.lock()) scale->showReading(skin);
    });
    // Only the text is cleared here; the dial keeps its former frame until showReading() runs.
    setReading("");
    controller::sound::SoundCtrller::getInstance().showFx("FX_TI_ZHONG");
}

void WeightScale::showReading(int skin) {
    // Keeps the index below in range: 0 or 14 falls back to row 1 and shows 20KG.
    if (skin < 1 || skin > static_cast<int>(datas().size())) skin = 1;
    const Reading& row = datas()[static_cast<std::size_t>(skin - 1)];
    setReading(std::to_string(row.kilograms) + "KG");
    if (auto dial = getChildByNameAs<rt::MovieClip>("jindu")) dial->gotoAndStop(dialFrame(row.dial));
}

void WeightScale::setReading(const std::string& text) {
    if (auto txt = getChildByNameAs<rt::TextField>("txt")) txt->setText(text);
}

std::string WeightScale::readingText() const {
    auto txt = getChildByNameAs<rt::TextField>("txt");
    return txt ? txt->text() : std::string();
}

int WeightScale::dialShown() const {
    auto dial = getChildByNameAs<rt::MovieClip>("jindu");
    // Frames count from 1, so 0 can only mean that there is no dial.
    return dial ? dial->currentFrame() : 0;
}

}  // namespace hospital::ui::f3
