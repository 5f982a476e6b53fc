/*
 * Reports where the characters stand and steers the game to named places, both by reading the live
 * display tree. startCensus puts a listener on the stage that counts frames and traces the line
 * built by takeCensus at the chosen interval. visitPlace works apart from that: it checks whether
 * the game's state allows the move, then acts through the lift, a door, an event or a tap, and
 * traces a reason when it turns the request down.
 */
#include "game/Census.h"

#include <functional>
#include <vector>

#include "game/GameApp.h"
#include "game/events/ExEvent.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/BaseFloor.h"
#include "game/ui/base/Door.h"
#include "game/ui/base/EVIndicator.h"
#include "game/ui/base/Person.h"
#include "game/ui/stores/Store.h"
#include "game/ui/stores/StoreSwitch.h"
#include "runtime/base/trace.h"
#include "runtime/display/class_registry.h"

namespace hospital {
namespace {

using ui::PersonPanel;

// Plain movie clips and sprites share their class names, which would tell nothing in a report, so
// these fall back to the instance name, and to "?" when that is empty too.
std::string nameOf(const rt::DisplayObject& node) {
    std::string cls = rt::ClassRegistry::instance().className(node);
    if (!cls.empty() && cls != "flash.display.MovieClip" && cls != "flash.display.Sprite") return cls;
    return node.name().empty() ? "?" : node.name();
}

// The place a node of the display tree stands in, by its ancestors.
std::string placeOf(const rt::DisplayObject& node, GameApp& game) {
    // Walks up from the node and stops at the first ancestor that is a known place, so the
    // innermost place wins. top trails the walk and ends as the root, which tells a node on the
    // stage ("screen") from one in a detached tree ("off:" and the root's name).
    const rt::DisplayObject* top = &node;
    for (const rt::DisplayObject* at = &node; at; at = at->parent()) {
        top = at;
        if (at == game.personPanel.get()) return "panel";
        if (at == game.dragLayer.get()) return "drag";
        for (int i = 0; i < GameApp::FLOORS; ++i)
            if (at == game.floorVo(i).view().get()) return "floor" + std::to_string(i + 1);
        if (auto* stores = game.storeSwitch())
            for (const auto& [key, info] : stores->storeInfos())
                if (info.view && at == info.view.get()) return key;
    }
    if (top == node.stage()) return "screen";
    return "off:" + nameOf(*top);
}

// Where a record of a place not shown keeps the character: the holder its placeholder stands in.
std::vector<std::string> keptIn(const rt::NodePtr& person, GameApp& game) {
    // Goes through the records of all places rather than stopping at the first match, so a
    // character kept by two of them yields two entries. Missing records and holders without a
    // parent are passed over.
    std::vector<std::string> kept;
    auto* stores = game.storeSwitch();
    if (!stores) return kept;
    for (const auto& [key, record] : stores->personInfos()) {
        rt::ArrayPtr others = record ? record->get("others").asArray() : nullptr;
        if (!others) continue;
        for (const rt::Value& v : *others) {
            rt::RecordPtr e = v.asRecord();
            if (!e || e->get("view").asNode() != person) continue;
            rt::NodePtr holder = e->get("holder").asNode();
            if (holder && holder->parent()) kept.push_back("kept:" + key + "/" + nameOf(*holder->parent()));
        }
    }
    return kept;
}

// Counts Person nodes at any depth, including one nested inside another.
void countCharacters(const rt::DisplayObject& node, int& count) {
    if (dynamic_cast<const ui::base::Person*>(&node)) ++count;
    if (auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&node))
        for (int i = 0; i < box->numChildren(); ++i) countCharacters(*box->getChildAt(i), count);
}

// Gathers in depth-first order, a parent before its children, so the result follows the order of
// the tree. visitPlace relies on this: it takes the first lift indicator and numbers the doors by
// it.
template <class T>
void collect(rt::DisplayObject& node, std::vector<T*>& out) {
    if (auto* hit = dynamic_cast<T*>(&node)) out.push_back(hit);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&node))
        for (int i = 0; i < box->numChildren(); ++i) collect(*box->getChildAt(i), out);
}

// Returns nothing, so that visitPlace can trace a reason and leave in a single return statement.
void visitTrace(const std::string& place, const std::string& why) { rt::trace("[visit] " + place + ": " + why); }

// Advanced by the listener from startCensus and read by takeCensus; without that listener a census
// line says frame=0.
int frameCount = 0;

}  // namespace

// Builds one line with an entry for each of the panel's characters, such as "frame=48
// 1=floor1/bed1 2=nowhere". A character with several places reads "twice:" followed by the places
// joined with "|".
std::string takeCensus() {
    GameApp& game = *GameApp::getInstance();
    PersonPanel& panel = *PersonPanel::getInstance();
    std::string line = "frame=" + std::to_string(frameCount);
    int owned = 0;
    for (int n = 1; n <= PersonPanel::PEOPLE; ++n) {
        rt::NodePtr person = panel.getPerson(n);
        std::vector<std::string> places;
        if (person) {
            // Where it stands; only a character standing nowhere is looked for in the records, which
            // remember a place's characters for its next showing (and may name one standing elsewhere now).
            if (person->parent()) places.push_back(placeOf(*person, game) + "/" + nameOf(*person->parent()));
            else
                for (std::string& kept : keptIn(person, game)) places.push_back(std::move(kept));
            // Only characters attached to a stage count here, as the total they are compared with
            // below is taken from the stage's tree too.
            if (person->stage()) ++owned;
        }
        line += " " + std::to_string(n) + "=";
        if (places.empty()) {
            line += "nowhere";
        } else if (places.size() == 1) {
            line += places.front();
        } else {
            line += "twice:" + places[0];
            for (std::size_t i = 1; i < places.size(); ++i) line += "|" + places[i];
        }
    }
    // Person nodes on the stage beyond the panel's own are strays: 14 found with 13 owned gives
    // extra=1.
    int onStage = 0;
    if (rt::Stage* stage = game.stage()) countCharacters(*stage, onStage);
    if (onStage > owned) line += " extra=" + std::to_string(onStage - owned);
    return line;
}

void startCensus(const std::shared_ptr<rt::Stage>& stage, int everyFrames) {
    // An interval below 1 is turned away here, since the listener divides by it.
    if (!stage || everyFrames < 1) return;
    stage->addEventListener(rt::Event::ENTER_FRAME, rt::Callback<void(rt::Event&)>([everyFrames](rt::Event&) {
        // The count goes up on every frame, even while the game is off the stage and nothing is
        // traced. With an interval of 24 the lines come at frames 24, 48 and so on.
        if (++frameCount % everyFrames == 0 && GameApp::getInstance()->stage())
            rt::trace("[census] " + takeCensus());
    }));
}

void visitPlace(const std::string& place) {
    GameApp& game = *GameApp::getInstance();
    rt::Stage* stage = game.stage();
    if (!stage) return visitTrace(place, "the game screen is not shown");
    ui::stores::StoreSwitch* stores = game.storeSwitch();
    const bool inRoom = stores && stores->curStore();
    const bool switching = stores && stores->isEnterStoreStarted();
    // Looked up at each call, so it gives the view of the floor that is current at that moment; it
    // may be null.
    auto floorView = [&]() -> rt::DisplayObject* { return game.floorVo(game.curFloor()).view().get(); };

    // The length check admits just "floor1" to "floor4"; "floor12" falls through to "no such
    // place".
    if (place.starts_with("floor") && place.size() == 6 && place[5] >= '1' && place[5] <= '4') {
        if (inRoom || switching) return visitTrace(place, "not in the hall");
        std::vector<ui::base::EVIndicator*> indicators;
        if (rt::DisplayObject* floor = floorView()) collect(*floor, indicators);
        if (indicators.empty()) return visitTrace(place, "no lift on this floor");
        // Takes the digit's own value, so "floor3" passes 3, not a zero-based index.
        indicators.front()->choose(place[5] - '0');
    } else if (place.starts_with("door") && place.size() > 4) {
        if (inRoom || switching) return visitTrace(place, "not in the hall");
        std::vector<ui::base::Door*> doors;
        if (rt::DisplayObject* floor = floorView()) collect(*floor, doors);
        if (doors.empty()) return visitTrace(place, "no door on this floor");
        const int n = std::atoi(place.c_str() + 4);
        // Doors are numbered from 1 and wrap round: with three doors, "door2" is index 1 and
        // "door5" is 4 % 3, also index 1. Text that is no number reads as 0 and is raised to the
        // first door.
        ui::base::Door& door = *doors[static_cast<std::size_t>(std::max(n - 1, 0)) % doors.size()];
        events::ExEvent enter(ui::base::Door::ENTER_STORE, rt::Record::make({{"store", door.store}}), true);
        door.dispatchEvent(enter);
    } else if (place == "hall") {
        // The reverse of the other moves: this one needs a room to leave, but it too waits out a
        // switch in progress.
        if (!inRoom || switching) return visitTrace(place, "not in a room");
        game.back2Hall();
    } else if (place == "panel") {
        rt::MovieClip* button = PersonPanel::getInstance()->button();
        // The button must be on a stage, because its bounds are taken in stage coordinates to
        // place the tap.
        if (!button || !button->stage()) return visitTrace(place, "no panel button");
        // A tap at the button's centre, through the stage's input like a finger's.
        rt::Rect r = button->getBounds(stage);
        // Down and up carry the same finger number, so they belong to one touch.
        constexpr int kFinger = 9;
        stage->pointer({rt::PointerInput::Phase::Down, r.x + r.width / 2, r.y + r.height / 2, kFinger});
        stage->pointer({rt::PointerInput::Phase::Up, r.x + r.width / 2, r.y + r.height / 2, kFinger});
    } else if (place == "germs") {
        if (inRoom || switching) return visitTrace(place, "not in the hall");
        rt::DisplayObject* floor = floorView();
        if (!floor) return visitTrace(place, "no floor");
        events::ExEvent open("XianWeiJing", nullptr, true);
        floor->dispatchEvent(open);
    } else {
        visitTrace(place, "no such place");
    }
}

}  // namespace hospital
