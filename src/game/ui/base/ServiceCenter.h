#pragma once
// A reception counter (and the eye-test corner, which is built the same way
// without an attendant): a character holder behind the drawing, so
// characters stand behind the desk, and an item holder on top of it, which
// takes the desk items drawn on it at set-up. Wheelchairs, stretchers and the
// mobile bin are refused; characters and every other item are taken.
//   - Set-up runs once: in onConstructed (the rooms' counters, built with
//     their room) or at the first addition to the stage (the floors'): the
//     holders are made, the attendant (a character of the panel) is placed at
//     its seat, the desk items are moved in.
//   - A character, taken where its origin passes the counter's test, stands
//     on the counter's line at its own x; on a counter for one it evicts
//     the one standing there by (0, 0) and goes to the seat.
//   - An item, taken where its valid rectangle passes the counter's test,
//     moves straight up or down by the counter's rest rule; some counters
//     then depth-sort their items.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/base/OccupantHolder.h"
#include "runtime/display/event.h"

namespace hospital::ui::base {

class ServiceCenter : public OccupantHolder {
public:
    struct Row {
        int attendant = 0;  // character number, 0 for none
        rt::Point seat;     // where the attendant is placed (and, on a counter for one, every newcomer)
        bool setUpOnStage = false;
        int personIndex = 0;  // where the character holder goes among the drawn children
        bool personsSearched = true;
        std::vector<std::string> props;               // desk items moved into the item holder
        std::function<bool(rt::Point)> personTest;    // on the origin
        std::function<bool(const rt::Rect&)> itemTest;  // on the valid rectangle
        bool forOne = false;                          // one character at a time, at the seat
        double personLine = 0;
        std::function<double(const rt::Rect&)> itemRest;  // dy from the valid rectangle
        bool sortItems = false;
    };

    // The character with a number (1..13), wherever it stands (set by the panel's package).
    static inline std::function<rt::NodePtr(int)> findPerson;

    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The holders, once set up (null before).
    rt::Sprite* personHolder() const { return personHolder_.get(); }
    rt::Sprite* itemHolder() const { return itemHolder_.get(); }

protected:
    explicit ServiceCenter(Row row);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void setUp();
    void onAddedToStage(rt::Event& event);

    Row row_;
    std::shared_ptr<rt::Sprite> personHolder_, itemHolder_;
};

}  // namespace hospital::ui::base
