#pragma once
// A piece of furniture that takes items and keeps them where they settle.
// Every holder follows one idiom, driven by its row of numbers (Holder::Row):
//   - the drop search asks its type lists and visibility, then its box on the
//     item's valid rectangle (in the holder's coordinates, strict);
//   - handleDrop re-parents the item on top of the receiving container (an
//     inner layer made at the holder's origin, the holder itself, or the
//     drawn child `container`) keeping its place on the screen, works out
//     the correction of its rest rule, starts the item's own move by it and
//     depth-sorts the receiving container where the item will come to rest.
// A thin class per piece passes its row to the constructor; a piece that
// stands behind movable things also derives from vo::StaticObj.
//
// The rule vocabulary (rest::, box::) works on the valid rectangle:
//   level N      a bottom above N moves down to N;
//   band A..B    a bottom above A moves down to A, one below B up to B;
//   exact N      the bottom goes to N;
//   c < bottom < d -> N, first match of a list (rest::ranges);
//   side clamps, first match (rest::clamps): an end wall, a divider
//   straddled and pushed to one side;
//   centre slides (rest::centreTo): dx brings the centre onto x.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"
#include "runtime/base/geom.h"

namespace hospital::ui::base {

class InteractiveObj;

namespace rest {

// The correction (dx, dy) of an item whose valid rectangle is `r`.
using Rule = std::function<rt::Point(const rt::Rect& r)>;
// The vertical part alone, from the bottom.
using Vertical = std::function<double(double bottom)>;

Vertical level(double n);
Vertical band(double top, double bottom);
Vertical exact(double n);
// c < bottom < d -> n; the first match; no match stays.
struct Range {
    double above, below, to;
};
Vertical ranges(std::vector<Range> list);

// Side clamps, first match, on the rectangle; no match stays.
struct Clamp {
    enum Kind { LeftWall, PushLeft, PushRight, RightWall } kind;
    double at;
};
std::function<double(const rt::Rect&)> clamps(std::vector<Clamp> list);

// A rule that only moves vertically.
Rule vertical(Vertical v);
// Moves the centre onto x while the bottom follows `v`.
Rule centreTo(double x, Vertical v);

}  // namespace rest

namespace box {

using Test = std::function<bool(const rt::Rect& r)>;
inline double centre(const rt::Rect& r) {
    return (r.left() + r.right()) / 2;
}
// left > l, right < r, bottom < b.
Test sides(double l, double r, double b);
// left > l, right < r, above < bottom < below.
Test sidesBetween(double l, double r, double above, double below);
// lo < centre < hi, bottom < b.
Test centred(double lo, double hi, double b);

}  // namespace box

// The large kinds no small holder takes: characters, the stretcher, the wheelchair and the mobile bin.
std::vector<std::int32_t> largeKinds();

class Holder : public DropContainer {
public:
    enum class Into { Inner, Self, DrawnContainer };
    enum class Sort { None, WithOffset, WithoutOffset };

    struct Row {
        std::vector<std::int32_t> refused;   // besides the cart
        std::vector<std::int32_t> accepted;  // a white list: only these kinds
        box::Test box;                       // none: takes nothing
        Into into = Into::Inner;
        rest::Rule rest;  // none: stays where it was let go
        Sort sort = Sort::WithOffset;
        bool searchInner = false;         // the inner layer is searched for nested holders
        std::vector<std::string> props;   // drawn children moved into the inner layer, in order
        int innerIndex = -1;              // where the inner layer goes among the children; -1 on top
        std::string settledAction;        // told to the item when its settling ends
        bool measureInContainer = false;  // box and rest in the drawn `container`'s coordinates
    };

    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // Puts an item into the receiving container at the same place on the screen: no settling, no sort.
    void addItem(InteractiveObj& item);

    // Where dropped items go.
    rt::DisplayObjectContainer& receiver();

    // Where a plain item whose valid rectangle in probeSpace() is `r` (its registration point at the
    // bottom centre) comes to rest, or nothing when the piece refuses it; art-preview draws it.
    virtual std::optional<rt::Rect> probe(const rt::Rect& r);
    const rt::DisplayObject& probeSpace() { return measureSpace(); }

protected:
    explicit Holder(Row row);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    // The coordinates the box and the rest rule are measured in.
    const rt::DisplayObject& measureSpace();
    // Where an item arriving with the valid rectangle `arriving` (in measureSpace) goes; receiver() here.
    virtual rt::DisplayObjectContainer& receiverFor(const rt::Rect& arriving);
    // The idiom's last steps for an item already in `into`: its own move by `offset` (telling the
    // row's settled action at the end), then the row's sort of `into`.
    void settleInto(InteractiveObj& item, rt::DisplayObjectContainer& into, rt::Point offset);
    // A layer made at the origin where the drawn child `prop` stands among the children, holding it.
    std::shared_ptr<rt::Sprite> layerAround(const std::string& prop);

    const Row& row() const { return row_; }

private:
    Row row_;
    std::shared_ptr<rt::Sprite> inner_;
};

// The drawn body of a piece that keeps items among its own children: as a
// fixed piece it stands behind them whenever the piece sorts itself.
class FixedPart : public rt::MovieClip, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.base.FixedPart";
};

// A decor piece: drawn children moved into an inner layer, and nothing taken.
class DecorHolder : public Holder {
protected:
    explicit DecorHolder(std::vector<std::string> props = {});
};

// The little cabinet of floors 2 to 4: books `book1`-`book3` on an inner
// shelf (the made inner layer) and a top layer over it. An item arriving with
// its bottom above -70 goes onto the top (box: inside +-topHalf, bottom above
// -83; level -103), else onto the shelf (box -92..92, top below -26, bottom
// above 82; level 41); the receiving layer is sorted.
class LittleCabinet : public Holder {
public:
    void onConstructed() override;

protected:
    LittleCabinet(double topHalf, std::vector<std::string> topProps);
    rt::DisplayObjectContainer& receiverFor(const rt::Rect& arriving) override;

private:
    std::vector<std::string> topProps_;
    std::shared_ptr<rt::Sprite> top_;
};

}  // namespace hospital::ui::base
