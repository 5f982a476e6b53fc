#pragma once
// A machine that fills the cup standing under its tap (the water dispensers,
// the coffee machine): a cup or tea cup dropped on it pushes the one standing
// there aside and takes its place under the tap; an empty one is filled with
// the machine's drink at once when it gets there, its stream `ani` playing
// once. A vessel holding a drink is left as it is. A water dispenser also
// hands out a new empty cup from its stack of cups.
#include <memory>
#include <optional>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::base {

class CupFiller : public DropContainer, public vo::StaticObj {
public:
    struct Row {
        int drink;                   // the content given to an empty vessel
        const char* vesselPart;      // the vessel drawn under the tap
        int holderBelowTop;          // the holder goes below this many top-most drawn children
        // Acceptance: the vessel's valid rectangle inside `validBox` (sides strict, bottom between
        // its top and bottom), else its registration point inside `pointBox`.
        std::optional<rt::Rect> validBox, pointBox;
        rt::Point pushOffset;        // the vessel standing there is pushed out by this
        rt::Point cupAt, teaCupAt;   // where a cup and a tea cup stand under the tap
        bool slides;                 // moves there (true) or is set there at once
        std::optional<rt::Rect> stackRect;  // a press here makes a new cup (left and top edges included)
    };

    ~CupFiller() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::DisplayObjectContainer* holder() const { return holder_.get(); }
    const Row& row() const { return row_; }

protected:
    explicit CupFiller(Row row);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onDown(rt::Event& event);
    void arrived(const std::weak_ptr<rt::DisplayObject>& vessel);

    Row row_;
    std::shared_ptr<rt::MovieClip> ani_;
    std::shared_ptr<rt::Sprite> holder_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::base
