#pragma once
// The switch between the hall and a room, carried out for the game screen.
// A switch (a door's "EnterStore" or "PersonInDoor", or back2Hall with the
// key "") asks for an interstitial and fades the screen to black in 0.5 s;
// at the midpoint the place left gets its record of the characters, the room
// is built on its first entry and kept, the characters that came through a
// door stand side by side from the room's entry point, the record of the
// place entered is restored; after 0.3 s the screen fades back in 0.5 s.
// A room key without a room changes nothing (a trace line says so).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/stores/StoreInfo.h"
#include "runtime/base/value.h"
#include "runtime/display/container.h"
#include "runtime/tween/tween.h"

namespace hospital::ui::base {
class InteractiveObj;
}

namespace hospital::ui::stores {

// The character panel's side of the per-place records.
class IPlaceRecords {
public:
    virtual ~IPlaceRecords() = default;
    // The panel's row and every other character (taken away, a placeholder left).
    virtual rt::RecordPtr saveInfo() = 0;
    // Puts the characters back as the record says; without one, all but `excluded` into the row.
    virtual void initWithInfo(const rt::RecordPtr& record, const std::vector<rt::NodePtr>& excluded) = 0;
    // Puts a character into the panel's row (it leaves where it stood).
    virtual void addPerson(const rt::NodePtr& person) = 0;
    // Takes a character out of a record: its row entry, or its placeholder and entry.
    virtual void dropFromRecord(const rt::RecordPtr& record, const rt::NodePtr& person) = 0;
    // Character n (1..13).
    virtual rt::NodePtr getPerson(int n) = 0;
};

// What the switch needs of the game screen.
class IStoreHost {
public:
    virtual ~IStoreHost() = default;
    // Ends the scene's slide with the panel and its automatic close, and sets view and storeLayer to y 0.
    virtual void stopPanelSlide() = 0;
    virtual void releaseAllDrag() = 0;
    virtual int curFloor() const = 0;
    virtual void showBack(bool mapShown) = 0;
    virtual IPlaceRecords* records() = 0;
    // The layers: the hall and its night, the room and its night, the fade.
    virtual rt::DisplayObjectContainer& view() = 0;
    virtual rt::DisplayObjectContainer& viewDarkLayer() = 0;
    virtual rt::DisplayObjectContainer& storeLayer() = 0;
    virtual rt::DisplayObjectContainer& storeDarkLayer() = 0;
    virtual rt::DisplayObject& fadeLayer() = 0;
    // The place shown changed at the midpoint: the room's record (its view, night layer and minX), or null for
    // the hall. The camera follows it.
    virtual void storeShown(const StoreInfo* /*room*/) {}
};

class StoreSwitch {
public:
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double PAUSE_SECONDS = 0.3;
    static constexpr const char* HALL = "floor";

    StoreSwitch(IStoreHost& host, double screenWidth);
    ~StoreSwitch();

    // Starts a switch into the room of `key`, or back to the hall with "".
    void enterStore(const std::string& key);
    // A character dropped into a door: it goes into the room being entered.
    void onPersonInDoor(const rt::NodePtr& person, const std::string& key);

    const std::shared_ptr<Store>& curStore() const { return curStore_; }
    const std::string& storeName() const { return storeName_; }
    bool isEnterStoreStarted() const { return isEnterStoreStarted_; }
    const std::map<std::string, StoreInfo>& storeInfos() const { return storeInfos_; }
    // The shown room's record, or null in the hall.
    const StoreInfo* curInfo() const;
    const std::map<std::string, rt::RecordPtr>& personInfos() const { return personInfos_; }

private:
    void onDarkShow(const std::string& key);
    void leaveStore();
    void createStore(const std::string& key);
    void showEntered(const std::string& key);
    void fadeTo(double alpha, double delay, std::function<void()> done);

    IStoreHost& host_;
    std::map<std::string, StoreInfo> storeInfos_;
    std::shared_ptr<Store> curStore_;
    std::string storeName_;
    std::vector<rt::NodePtr> personInDoors_;
    bool isEnterStoreStarted_ = false;
    std::map<std::string, rt::RecordPtr> personInfos_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hospital::ui::stores
