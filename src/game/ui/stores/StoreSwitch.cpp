/*
 * Carries out a switch in two halves around a dark screen. A request starts the fade, and
 * onDarkShow then swaps the places at the moment nothing can be seen, before a second fade
 * uncovers the result. Characters who came through doors wait in personInDoors_ until that
 * midpoint. Each place's arrangement of characters is kept in personInfos_ under its key, saved on
 * leaving and restored on entering.
 */
#include "game/ui/stores/StoreSwitch.h"

#include <algorithm>

#include "game/Log.h"
#include "game/LogApp.h"
#include "game/controller/GDTController.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/LiftRide.h"
#include "game/ui/stores/Store.h"
#include "game/vo/SortChildren.h"
#include "runtime/display/class_registry.h"
#include "runtime/tween/ease.h"
#include "runtime/tween/tween_target.h"

namespace hospital::ui::stores {
namespace {

// Clamping keeps the index inside the name table: floor 7 uses the entry of floor 3.
std::string floorTimer(int floor) {
    return std::string(base::LiftRide::FLOOR_NAME[static_cast<std::size_t>(std::clamp(floor, 0, 3))]) +
           base::LiftRide::TIMER;
}

double widthOf(const rt::DisplayObject& person, const rt::DisplayObjectContainer& in) {
    if (auto* item = dynamic_cast<const base::InteractiveObj*>(&person)) return item->getValidRect(in).width;
    return person.width();
}

}  // namespace

StoreSwitch::StoreSwitch(IStoreHost& host, double screenWidth) : host_(host), storeInfos_(makeStoreInfos()) {
    // Must run once per table, because it overwrites the centre x with the view's position; a
    // second pass would convert an already converted value.
    for (auto& [key, info] : storeInfos_) info.complete(screenWidth);
}

StoreSwitch::~StoreSwitch() {
    // The pending midpoint callbacks capture this, so they must not outlive the object.
    rt::Tween::killTweensOf(rt::TweenTarget::owner(life_));
}

const StoreInfo* StoreSwitch::curInfo() const {
    if (!curStore_) return nullptr;
    auto it = storeInfos_.find(storeName_);
    return it == storeInfos_.end() ? nullptr : &it->second;
}

void StoreSwitch::enterStore(const std::string& key) {
    // The empty key passes, since it means the way back to the hall.
    if (!key.empty() && !storeInfos_.count(key)) {
        log(this, "no room", key);
        return;
    }
    controller::GDTController::getInstance().showInterstitial();
    isEnterStoreStarted_ = true;
    fadeTo(1, 0, [this, key] { onDarkShow(key); });
}

void StoreSwitch::onPersonInDoor(const rt::NodePtr& person, const std::string& key) {
    if (!person) return;
    if (!storeInfos_.count(key)) {
        log(this, "no room", key);
        return;
    }
    personInDoors_.push_back(person);
    // Later arrivals during the same fade only join the queue; the first one's key decides the
    // room.
    if (!isEnterStoreStarted_) enterStore(key);
}

// The callback runs after delay plus fade time: at 0.5 s when darkening, and at 0.3 + 0.5 = 0.8 s
// when uncovering. It is tied to life_ rather than to the fade node, so it can be cancelled
// separately from the alpha tween.
void StoreSwitch::fadeTo(double alpha, double delay, std::function<void()> done) {
    rt::DisplayObject& fade = host_.fadeLayer();
    rt::NodePtr node = fade.self();
    // A new fade replaces one still running or waiting out its pause; the end of the old one never runs.
    rt::Tween::killTweensOf(rt::TweenTarget::owner(life_));
    if (node) rt::Tween::killTweensOf(node);
    if (alpha > 0) {
        fade.setVisible(true);
        fade.setAlpha(0);
    }
    rt::Tween::to(node, FADE_SECONDS, {{"alpha", alpha}}, {.delay = delay, .ease = rt::ease::linear});
    rt::Tween::delayedCall(delay + FADE_SECONDS, std::move(done), rt::TweenTarget::owner(life_));
}

void StoreSwitch::onDarkShow(const std::string& key) {
    host_.stopPanelSlide();
    host_.releaseAllDrag();
    IPlaceRecords* records = host_.records();
    // Moved into the row before the place left is saved, so its record doesn't hold them at the
    // door.
    if (records)
        for (const rt::NodePtr& person : personInDoors_) records->addPerson(person);
    isEnterStoreStarted_ = false;

    // With a room on show the switch goes back to the hall, whatever the key says.
    if (curStore_) {
        leaveStore();
    } else if (!key.empty()) {
        host_.showBack(false);
        if (records) personInfos_[HALL] = records->saveInfo();
        createStore(key);
        if (curStore_) showEntered(key);
    }
    host_.storeShown(curInfo());
    personInDoors_.clear();
    // The layer is hidden once transparent; fadeTo shows it again for the next darkening.
    fadeTo(0, PAUSE_SECONDS, [this] { host_.fadeLayer().setVisible(false); });
}

void StoreSwitch::showEntered(const std::string& key) {
    IPlaceRecords* records = host_.records();
    StoreInfo& info = storeInfos_.at(key);
    LogApp& analytics = LogApp::getInstance();
    analytics.stopTimer(floorTimer(host_.curFloor()));
    analytics.logEvent(info.name + "进入");
    analytics.startTimer(info.name + base::LiftRide::TIMER);
    curStore_->update();
    if (info.dark) info.dark->update();

    rt::RecordPtr record = personInfos_.count(key) ? personInfos_[key] : nullptr;
    // Door characters are kept out of the row and, where a record exists, out of that record too,
    // since they are placed by hand below. On a first visit the room's staff member is excluded as
    // well.
    std::vector<rt::NodePtr> excluded = personInDoors_;
    if (records && record)
        for (const rt::NodePtr& person : personInDoors_) records->dropFromRecord(record, person);
    if (records && !record && info.staff > 0)
        if (rt::NodePtr staff = records->getPerson(info.staff)) excluded.push_back(staff);
    if (records) records->initWithInfo(record, excluded);

    // Set down after the record is restored, so no move the panel queued for them is left to run.
    auto container = curStore_->getChildByNameAs<rt::DisplayObjectContainer>("containerView");
    // Each character starts where the one before ends: from 1391, widths of 100 and 80 put the
    // first at 1391, the second at 1491 and a third at 1571.
    double x = info.entry.x;
    for (const rt::NodePtr& person : personInDoors_) {
        if (!container) break;
        if (auto* item = dynamic_cast<base::InteractiveObj*>(person.get())) item->stopMove();
        person->setPosition(x, info.entry.y);
        container->addChild(person);
        vo::SortChildren::sort(*container, *person);
        x += widthOf(*person, *container);
    }
    host_.view().setVisible(false);
    host_.viewDarkLayer().setVisible(false);
}

void StoreSwitch::leaveStore() {
    StoreInfo& info = storeInfos_.at(storeName_);
    LogApp& analytics = LogApp::getInstance();
    analytics.stopTimer(info.name + base::LiftRide::TIMER);
    analytics.logEvent(info.name + "退出");
    analytics.startTimer(floorTimer(host_.curFloor()));
    IPlaceRecords* records = host_.records();
    // Saved while the room is still current; the hall's record is restored only after this,
    // because both use the same set of characters.
    if (records) personInfos_[storeName_] = records->saveInfo();
    host_.showBack(true);
    curStore_->removeFromParent();
    if (info.dark) info.dark->removeFromParent();
    // Drops only this reference; the table still holds the view for the next visit.
    curStore_.reset();
    host_.view().setVisible(true);
    host_.viewDarkLayer().setVisible(true);
    if (records) records->initWithInfo(personInfos_.count(HALL) ? personInfos_[HALL] : nullptr, {});
}

void StoreSwitch::createStore(const std::string& key) {
    // Set first, as curInfo() and leaveStore() find the room's entry by this name.
    storeName_ = key;
    StoreInfo& info = storeInfos_.at(key);
    if (!info.view) {
        info.view = std::dynamic_pointer_cast<Store>(rt::ClassRegistry::instance().create(info.def));
        info.dark = std::dynamic_pointer_cast<base::DarkLayer>(rt::ClassRegistry::instance().create(info.darkDef));
    }
    curStore_ = info.view;
    if (!curStore_) {
        log(this, "no view", info.def);
        return;
    }
    curStore_->setX(info.x);
    host_.storeLayer().addChild(curStore_);
    if (info.dark) {
        info.dark->setX(info.x);
        host_.storeDarkLayer().addChild(info.dark);
    }
}

}  // namespace hospital::ui::stores
