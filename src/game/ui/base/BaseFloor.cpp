/*
 * Builds a floor's surface and settles what is dropped on it. On the first showing the content is
 * shifted by a margin, the markers become blocked areas and floor lines, and the background is cut
 * into bitmap tiles; update() then keeps on the display list just the tiles near the screen. A
 * drop is offered to the things standing on the floor first, and if none takes it,
 * placeOnSurface() moves it to an allowed spot. That work is done in the floor's coordinates and
 * converted to the container's for each move.
 */
#include "game/ui/base/BaseFloor.h"

#include <algorithm>
#include <cmath>

#include "game/Log.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/base/DropTarget.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "game/vo/Constant.h"
#include "game/vo/SortChildren.h"
#include "runtime/render/renderer.h"

namespace hospital::ui::base {
namespace {

using controller::ScreenSolution;
using vo::Constant;

// Tile width in screen widths, a little over one, so that few tiles are near the screen at a time.
constexpr double kTileStepScreens = 1.2;
// The narrowest tile: a window a few pixels wide would otherwise cut thousands
// of tiles, each as high as the floor (gigabytes for the four floors).
constexpr long kMinTileStep = 512;
constexpr double kFloaterTop = 10;  // px below the top where a floater settles

bool isFloater(std::int32_t type) { return type == Constant::TYPE_BUBBLE || type == Constant::TYPE_BING_FANG_BALLOON; }

// A displacement in `from`'s coordinates, measured in `to`'s.
rt::Point vectorInto(const rt::DisplayObject& from, const rt::DisplayObject& to, rt::Point v) {
    // Both ends of the vector are converted and subtracted, so the offset between the two
    // coordinate systems cancels and just scale and rotation remain.
    rt::Point origin = to.globalToLocal(from.localToGlobal({0, 0}));
    rt::Point end = to.globalToLocal(from.localToGlobal(v));
    return {end.x - origin.x, end.y - origin.y};
}

}  // namespace

BaseFloor::BaseFloor() {
    // The listeners are kept as members under a fixed owner and key, so that the same ones can be
    // removed later.
    const void* owner = static_cast<const void*>(this);
    addedListener_ = rt::EventListener(owner, rt::CallbackKey::member(&BaseFloor::onAddedToStage),
                                       [this](rt::Event& e) { onAddedToStage(e); });
    resizeListener_ = core::Listener::Callback(owner, rt::CallbackKey::member(&BaseFloor::onResize),
                                               [this](const rt::RecordPtr& r) { onResize(r); });
}

BaseFloor::~BaseFloor() {
    if (waitingForWidth_) ScreenSolution::getInstance().removeListener(resizeListener_);
}

void BaseFloor::onConstructed() {
    container = getChildByNameAs<rt::DisplayObjectContainer>("containerView");
    if (!container) {
        log(this, "no containerView; items are placed on an empty layer");
        auto layer = std::make_shared<rt::Sprite>();
        layer->setName("containerView");
        addChild(layer);
        container = layer;
    }
    childContainer = container;
    initData();
    // firstShow() measures and tiles against the screen, so it waits until the floor is on the
    // stage.
    if (stage()) firstShow();
    else addEventListener(rt::Event::ADDED_TO_STAGE, addedListener_);
}

void BaseFloor::initData() {
    canSort = true;
    disableAreas.clear();
    disableTrapezoids.clear();
}

void BaseFloor::onAddedToStage(rt::Event& event) {
    if (event.target() != this) return;
    removeEventListener(rt::Event::ADDED_TO_STAGE, addedListener_);
    firstShow();
}

rt::Point BaseFloor::surfaceSize() const {
    // The markers are data, not drawing: they do not widen the surface.
    rt::NodePtr markers = getChildByName("areaViews");
    bool shown = markers && markers->visible();
    // Hidden just for the measurement and shown again after it; markers that were already hidden
    // stay hidden.
    if (shown) markers->setVisible(false);
    rt::Rect b = getBounds(this);
    if (shown) markers->setVisible(true);
    return {std::max(0.0, b.right()), std::max(0.0, b.bottom())};
}

void BaseFloor::firstShow() {
    // The margin shift below must happen once; a second run would move the children again.
    if (ready_) return;
    ready_ = true;
    // Measured before the shift, so the size does not yet include the left margin.
    rt::Point size = surfaceSize();
    std::vector<rt::NodePtr> children = this->children();
    for (const rt::NodePtr& child : children) child->setX(child->x() + MARGIN);
    // Margins go on both sides: with a MARGIN of 100, content 3000 wide gives a rectangle 3200
    // wide, and rightLimit() is then 3100.
    setScrollRect(rt::Rect{0, 0, size.x + 2 * MARGIN, size.y});
    initUI();
}

double BaseFloor::rightLimit() const {
    const std::optional<rt::Rect>& scroll = scrollRect();
    return (scroll ? scroll->right() : surfaceSize().x + 2 * MARGIN) - MARGIN;
}

// --- markers and background

void BaseFloor::initUI() {
    // Comes before the tiling, so the markers are off the floor by the time the background is
    // measured.
    readMarkers();
    rt::NodePtr bg = getChildByName("bg");
    if (!bg) return;
    bgLayer = std::make_shared<rt::Sprite>();
    bgLayer->setName("bgLayer");
    addChildAt(bgLayer, 0);
    // Holds the background until tiles can be cut, which may have to wait for a screen width.
    pendingBg_ = bg;
    tileBackground();
}

void BaseFloor::readMarkers() {
    auto areaViews = getChildByNameAs<rt::DisplayObjectContainer>("areaViews");
    if (!areaViews) return;
    for (const rt::NodePtr& marker : areaViews->children()) {
        if (auto* line = dynamic_cast<const disableShapes::DisableLine*>(marker.get())) addLinesFromView(*line);
        else disableAreas.push_back(disableShapes::areaOf(*marker, *this));
    }
    // Removed after the loop, because the areas and lines are measured relative to the floor while
    // the markers still hang in it.
    areaViews->removeFromParent();
}

void BaseFloor::addLinesFromView(const disableShapes::DisableLine& marker) {
    for (vo::DisableTrapezoid& line : disableShapes::linesOf(marker, *this)) disableTrapezoids.push_back(std::move(line));
}

void BaseFloor::tileBackground() {
    const ScreenSolution& screen = ScreenSolution::getInstance();
    // The screen's width is taken in floor units: 1920 gives a step of 2304. A narrow 400 gives
    // 480, which is raised to kMinTileStep below.
    long step = std::lround((screen.getBottomRight(*this).x - screen.getTopLeft(*this).x) * kTileStepScreens);
    if (step <= 0) {
        // No screen width yet (a minimised start): tile once it is known.
        if (!waitingForWidth_) ScreenSolution::getInstance().addListener(resizeListener_);
        waitingForWidth_ = true;
        return;
    }
    if (waitingForWidth_) ScreenSolution::getInstance().removeListener(resizeListener_);
    waitingForWidth_ = false;
    step = std::max(step, kMinTileStep);
    // The move empties pendingBg_, so a further call finds nothing to tile and returns.
    rt::NodePtr bg = std::move(pendingBg_);
    if (!bg) return;

    rt::Point size = surfaceSize();
    const std::optional<rt::Rect>& scroll = scrollRect();
    // The scroll rectangle is preferred because it keeps the full size even when the background
    // has been taken off the floor.
    long left = static_cast<long>(std::ceil(scroll ? scroll->width : size.x + 2 * MARGIN));
    int height = static_cast<int>(std::ceil(scroll ? scroll->height : size.y));
    double s = -MARGIN;
    // A surface 5000 wide with a step of 2304 gives tiles of 2304, 2304 and 392 at x 0, 2304 and
    // 4608.
    while (left > 0 && height > 0) {
        long w = std::min(step, left);
        double at = s + MARGIN;
        // Shifts the background left by the tile's start, so that the tile's strip begins at x 0
        // of its bitmap.
        rt::Matrix place = rt::Matrix::translation(-at, 0) * bg->matrix();
        auto tile = std::make_shared<rt::Bitmap>(
            rt::asOpaque(rt::drawToBitmap(*bg, static_cast<int>(w + TILE_OVERLAP), height, place)), true);
        tile->setPosition(at, 0);
        bgs.push_back({tile, at, static_cast<double>(w)});
        s += static_cast<double>(w);
        left -= w;
    }
    if (!bgs.empty()) bgLayer->addChild(bgs.front().view);
    bg->removeFromParent();
    // The source is kept just when releaseBackgroundOffStage() was called before the tiling.
    // Without it the tiles could not be cut again, so they are then not released either.
    if (leftListener_) bgSource_ = bg;
    update();
}

void BaseFloor::releaseBackgroundOffStage() {
    // The listener doubles as a flag that the release is already set up.
    if (leftListener_) return;
    const void* owner = static_cast<const void*>(this);
    leftListener_ = rt::EventListener(owner, rt::CallbackKey::member(&BaseFloor::releaseBackgroundOffStage),
                                      [this](rt::Event& e) {
                                          if (e.target() != this || !bgSource_) return;
                                          // Tiles are detached as well as forgotten, since bgLayer
                                          // would otherwise keep the attached ones alive.
                                          for (const BgTile& tile : bgs) tile.view->removeFromParent();
                                          bgs.clear();
                                      });
    backListener_ = rt::EventListener(owner, rt::CallbackKey::member(&BaseFloor::tileBackground), [this](rt::Event& e) {
        // Cuts again just when tiles were released and no cutting is pending; on the first showing
        // bgSource_ is still empty, so nothing happens here.
        if (e.target() != this || !bgs.empty() || !bgSource_ || pendingBg_) return;
        pendingBg_ = bgSource_;
        tileBackground();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, leftListener_);
    addEventListener(rt::Event::ADDED_TO_STAGE, backListener_);
}

void BaseFloor::onResize(const rt::RecordPtr&) {
    // Once tiled, the floor keeps its tile width whatever the later screen size.
    if (waitingForWidth_) tileBackground();
}

void BaseFloor::update() {
    if (bgs.empty() || !bgLayer) return;
    const ScreenSolution& screen = ScreenSolution::getInstance();
    rt::Point tl = screen.getTopLeft(*this), br = screen.getBottomRight(*this);
    for (const BgTile& tile : bgs) {
        // True while any part of the tile can be on the screen. With the view from 2500 to 4700, a
        // tile at 0 of width 2304 fails (0 is not above 196), while those at 2304 and 4608 pass.
        bool near = tile.x > tl.x - tile.width && tile.x < br.x + TILE_OVERLAP;
        bool attached = tile.view->parent() == bgLayer.get();
        if (near && !attached) bgLayer->addChild(tile.view);
        else if (!near && attached) bgLayer->removeChild(tile.view.get());
    }
}

// --- the drag

void BaseFloor::handleEnter(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    // Characters, carts and things that are not InteractiveObj raise no MOVE_CHECK.
    if (!obj || obj->type == Constant::TYPE_PERSON || obj->type == Constant::TYPE_CART) return;
    Constant::moveListener().broadcast("MOVE_CHECK", rt::Record::make({{"view", item.view}}));
}

// Despite its name this carries the drop out: true means a target has already taken the item, so
// it must not be called just to ask.
bool BaseFloor::canHandleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    if (!container) return false;
    bool floater = isFloater(DropTarget::typeOf(item.view.get()));
    // A copy, because handling the drop can change the container's children. It is walked from the
    // end, so the topmost target is asked first.
    std::vector<rt::NodePtr> targets = container->children();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        auto* target = dynamic_cast<IDropHandler*>(it->get());
        if (!target) continue;
        IDropHandler* taker = target->findHandler(item, lastHandler);
        // A target that does not take floaters is passed over, and the search goes on to the ones
        // below it.
        if (!taker || (floater && !taker->takesFloaters())) continue;
        log(this, "handle drop", qualifiedClassName(typeid(*taker)));
        taker->handleDrop(item);
        return true;
    }
    return false;
}

void BaseFloor::handleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    if (canHandleDrop(item, lastHandler)) return;
    if (item.view && childContainer) placeOnSurface(dynamic_cast<InteractiveObj*>(item.view.get()), *item.view);
}

void BaseFloor::placeOnSurface(InteractiveObj* item, rt::DisplayObject& view) {
    // Holds the item alive while it changes parent, when the old parent may have been its last
    // owner.
    rt::NodePtr keep = view.self();
    DropTarget::moveInto(view, *childContainer);

    rt::Rect r = item ? item->getValidRect(*this) : view.getBounds(this);
    if (item && isFloater(item->type)) {
        // Floaters move straight up or down until their top is at kFloaterTop: a top at 300 moves
        // by -290. They skip the bounds, areas, lines and sorting below.
        rt::Point rise = vectorInto(*this, *childContainer, {0, kFloaterTop - r.top()});
        item->moveBy(rise.x, rise.y);
        return;
    }

    // Inside the bounds, at once.
    double dx = 0, dy = 0;
    // The bottom is tested before the top and the left before the right, so an item too large for
    // the floor is aligned to the bottom or left edge.
    if (r.bottom() > FLOOR_HEIGHT) dy = FLOOR_HEIGHT - r.bottom();
    else if (r.top() < 0) dy = -r.top();
    if (r.left() < MARGIN) dx = MARGIN - r.left();
    else if (r.right() > rightLimit()) dx = rightLimit() - r.right();
    if (dx != 0 || dy != 0) {
        rt::Point v = vectorInto(*this, *childContainer, {dx, dy});
        view.setPosition(view.x() + v.x, view.y() + v.y);
        // The rectangle is moved along with the item, because the steps below test r and do not
        // measure again.
        r.x += dx;
        r.y += dy;
    }

    // Part of the bottom may sink below an area's edge or a line.
    if (item) r.height -= item->bottomOffset;

    // Blocked areas: each pushes at most once; a pushed rectangle is tested anew by the rest.
    rt::Point total{0, 0};
    // Pointers to the areas, so that crossing one off leaves disableAreas itself intact for the
    // next drop.
    std::vector<const vo::DisableArea*> areas;
    for (const vo::DisableArea& area : disableAreas) areas.push_back(&area);
    // Another pass follows just if an area pushed, and that area is then gone from the list, so
    // the loop ends after at most one pass more than there are areas.
    for (bool moved = true; moved;) {
        moved = false;
        for (auto it = areas.begin(); it != areas.end();) {
            if (std::optional<rt::Point> push = (*it)->adjust(r)) {
                r.x += push->x;
                r.y += push->y;
                total.x += push->x;
                total.y += push->y;
                it = areas.erase(it);
                moved = true;
            } else {
                ++it;
            }
        }
    }
    // The first floor line under the item.
    for (const vo::DisableTrapezoid& line : disableTrapezoids) {
        if (std::optional<rt::Point> drop = line.handleView(r, view.x())) {
            total.x += drop->x;
            total.y += drop->y;
            break;
        }
    }

    // The pushes were summed in floor units and are applied as one move in the container's units.
    rt::Point move = vectorInto(*this, *childContainer, total);
    if (total.x != 0 || total.y != 0) {
        if (item) item->moveBy(move.x, move.y);
        else view.setPosition(view.x() + move.x, view.y() + move.y);
    }
    // Sorting gets the push from areas and lines, without the shift into the bounds, and is
    // skipped if the item is no longer in this container.
    if (canSort && view.parent() == childContainer.get()) vo::SortChildren::sort(*childContainer, view, move);
}

// --- features nothing starts

void BaseFloor::handleEscalator(InteractiveObj& /*person*/, int /*direction*/) {}

void BaseFloor::handlePacker(rt::Point stagePoint, int paperFrame) {
    if (!container) return;
    // Without an item under the point nothing is packed.
    if (InteractiveObj* item = findInMc(*container, stagePoint)) item->doPack(paperFrame);
}

// Searches depth first in child order, so of overlapping items the one drawn lower is found first,
// unlike in canHandleDrop(). An InteractiveObj is returned without looking inside it.
InteractiveObj* BaseFloor::findInMc(const rt::DisplayObjectContainer& mc, rt::Point stagePoint) {
    for (const rt::NodePtr& child : mc.children()) {
        // Bounds are taken in stage coordinates to match the point; a child that misses it is
        // skipped with all its content.
        if (!child->getBounds(nullptr).contains(stagePoint.x, stagePoint.y)) continue;
        if (auto* item = dynamic_cast<InteractiveObj*>(child.get())) return item;
        if (const rt::DisplayObjectContainer* inner = child->asContainer())
            if (InteractiveObj* found = findInMc(*inner, stagePoint)) return found;
    }
    return nullptr;
}

}  // namespace hospital::ui::base
