/*
 * Builds the counter's two holders once, then divides what is dropped between them: characters to
 * one, everything else to the other. What differs between counters comes from row_, partly as
 * callbacks. Until set-up has run, acceptance and landing both find no character holder and do
 * nothing.
 */
#include "game/ui/base/ServiceCenter.h"

#include "game/Log.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

using vo::Constant;

ServiceCenter::ServiceCenter(Row row) : row_(std::move(row)) {}

void ServiceCenter::onConstructed() {
    OccupantHolder::onConstructed();
    if (row_.setUpOnStage)
        addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &ServiceCenter::onAddedToStage));
    else
        setUp();
}

void ServiceCenter::onAddedToStage(rt::Event& event) {
    // An addition reported for another target, such as a child, must not use up the one set-up;
    // the listener stays until the counter itself is added.
    if (event.target() != this) return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &ServiceCenter::onAddedToStage));
    setUp();
}

void ServiceCenter::setUp() {
    // The character holder doubles as the mark that set-up has run, so a second call adds no
    // layers.
    if (personHolder_) return;
    personHolder_ = addLayer("personContainer", 0, 0, row_.personsSearched, row_.personIndex);
    if (row_.attendant > 0 && findPerson) {
        if (rt::NodePtr person = findPerson(row_.attendant)) {
            if (auto* obj = dynamic_cast<InteractiveObj*>(person.get())) obj->forgetMoves();
            person->setPosition(row_.seat.x, row_.seat.y);
            personHolder_->addChild(person);
        } else {
            log(this, "no attendant", row_.attendant);
        }
    }
    itemHolder_ = addLayer("itemContainer", 0, 0, false);
    for (const std::string& name : row_.props) {
        if (rt::NodePtr prop = getChildByName(name))
            moveInto(*prop, *itemHolder_);
        else
            log(this, "no prop", name);
    }
    for (std::int32_t kind : {Constant::TYPE_LUN_YI, Constant::TYPE_DAN_JIA, Constant::TYPE_YI_DONG_LA_JI_TONG})
        disacceptableList.push_back(kind);
}

bool ServiceCenter::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !personHolder_) return false;
    // An unset test refuses the drop; calling an empty std::function would throw.
    if (isPerson(obj)) return row_.personTest && row_.personTest(originIn(*obj, *this));
    return row_.itemTest && row_.itemTest(obj->getValidRect(*this));
}

void ServiceCenter::handleDrop(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !personHolder_) return;
    if (isPerson(obj)) {
        if (row_.forOne) evict(*personHolder_, {0, 0});
        take(item.view, *personHolder_);
        if (row_.forOne)
            obj->moveTo(row_.seat.x, row_.seat.y);
        else
            obj->moveTo(obj->x(), row_.personLine);
        return;
    }
    take(item.view, *itemHolder_);
    // The rule gives a shift, not a position, and is asked once the item is in its holder. Without
    // a rule the item stays at its height; the sort gets the same dy.
    double dy = row_.itemRest ? row_.itemRest(obj->getValidRect(*this)) : 0;
    obj->moveBy(0, dy);
    if (row_.sortItems) vo::SortChildren::sort(*itemHolder_, *obj, rt::Point{0, dy});
}

}  // namespace hospital::ui::base
