/*
 * Runs the layer of corner buttons and promotion tiles shown around the menu and the game.
 * Construction hides the layer, anchors the buttons and wires their clicks; reaching the stage
 * subscribes it to screen changes; setAsGame then reveals it in one of two modes. The map and back
 * buttons depend on three flags that showPlayButtons combines, so callers change flags and not
 * visibility. Tiles are rebuilt from the configuration, while web pages are made on first opening
 * and kept.
 */
#include "game/ui/CrossPromo.h"

#include <algorithm>

#include "game/Classes.h"
#include "game/GameApp.h"
#include "game/Linkage.h"
#include "game/Log.h"
#include "game/LogApp.h"
#include "game/MainApplication.h"
#include "game/MouseTouch.h"
#include "game/controller/ExternalResManager.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/ButtonWechat.h"
#include "game/ui/Nubiland.h"
#include "game/vo/RewardsCollection.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/pointer.h"
#include "runtime/native/links.h"
#include "runtime/net/http.h"
#include "runtime/tween/timeline.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {

using controller::AutoResize;
using controller::ExternalResManager;
using controller::ScreenSolution;

namespace {

// How each corner button follows the screen: its x and y policies and anchors.
struct Anchor {
    const char* part;
    int xPolicy;
    double xAnchor;
    int yPolicy;
    double yAnchor;
};

constexpr int AUTO = AutoResize::TYPE_AUTO;
constexpr int RELATIVE = AutoResize::TYPE_RELATIVE;

// The x anchor of btnCollection is only its starting value, as setAsGame replaces it.
constexpr Anchor ANCHORS[] = {
    {"btnParent", RELATIVE, 0, RELATIVE, 1080},  {"wechat", RELATIVE, 0, RELATIVE, 1080},
    {"btnMap", RELATIVE, 0, RELATIVE, 0},        {"btnBack", RELATIVE, 0, RELATIVE, 0},
    {"btnHome", AUTO, 0, RELATIVE, 0},           {"btnMore", RELATIVE, 0, RELATIVE, 1080},
    {"btnCollection", RELATIVE, 0, RELATIVE, 0},
};

// The picture's side inside a tile's frame, in design pixels.
constexpr double PICTURE_SIZE = 160;
constexpr double TILE_POP = 1.1;
constexpr double TILE_POP_SECONDS = 0.3;

}  // namespace

const std::shared_ptr<CrossPromo>& CrossPromo::getInstance() {
    // The static initialiser runs once, on the first call, and registers the classes before one is
    // requested by name.
    static const std::shared_ptr<CrossPromo> instance = [] {
        registerClasses();
        return makeLinked<CrossPromo>(CLASS_NAME);
    }();
    return instance;
}

CrossPromo::~CrossPromo() {
    // An instance that never reached the stage has no listener to remove.
    if (listening_) ScreenSolution::getInstance().removeListener(rt::bind(this, &CrossPromo::layout));
}

void CrossPromo::onConstructed() {
    setVisible(false);
    for (const Anchor& a : ANCHORS) {
        rt::NodePtr button = getChildByName(a.part);
        if (!button) continue;
        auto anchor = std::make_unique<AutoResize>(button);
        anchor->setXPolicy(a.xPolicy, a.xAnchor);
        anchor->setYPolicy(a.yPolicy, a.yAnchor);
        // A borrowed pointer: anchors_ owns the object, and growing that vector moves the owning
        // pointers but not the object itself.
        if (std::string(a.part) == "btnCollection") collectionAnchor_ = anchor.get();
        anchors_.push_back(std::move(anchor));
    }
    // The other two buttons need no hiding here, since the whole layer stays invisible until
    // setAsGame.
    for (const char* part : {"btnMore", "btnCollection", "btnMap", "btnBack", "btnHome"}) showPart(part, false);
    // Registered before touch mapping starts, so they keep the mouse names.
    const std::pair<const char*, void (CrossPromo::*)(rt::Event&)> clicks[] = {
        {"btnParent", &CrossPromo::onParent}, {"btnBack", &CrossPromo::onBack},
        {"btnHome", &CrossPromo::onHome},     {"btnMap", &CrossPromo::onMap},
        {"btnMore", &CrossPromo::onMore},     {"btnCollection", &CrossPromo::onCollection},
    };
    for (const auto& [part, handler] : clicks)
        if (rt::NodePtr button = getChildByName(part)) {
            if (auto* group = button->asContainer()) group->setMouseChildren(false);
            MouseTouch::addEventListener(*button, rt::MouseEvent::CLICK, rt::bind(this, handler));
        }
    if (auto* clip = dynamic_cast<rt::MovieClip*>(getChildByName("btnCollection").get())) clip->gotoAndStop(1);
    // Added last, so the tiles lie above the buttons.
    addChild(cpItemsLayer_);
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &CrossPromo::onAddedToStage));
}

void CrossPromo::onAddedToStage(rt::Event&) {
    // Runs for the first arrival only; a later one would subscribe a second time.
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &CrossPromo::onAddedToStage));
    listening_ = true;
    ScreenSolution::getInstance().addListener(rt::bind(this, &CrossPromo::layout));
    if (ExternalResManager::getInstance().isResReady()) initCrosspromos();
    // The listener hears only later changes, so the present size is applied by hand.
    layout();
}

void CrossPromo::layout(const rt::RecordPtr&) {
    cpItemsLayer_->setY(ScreenSolution::getInstance().yPlaceHolder());
    // A page not yet opened is null here and gets its viewport from openPage.
    for (WebPage* page : {parentWeb_.get(), appsWeb_.get()})
        if (page) page->setViewport(pageViewport());
}

rt::Rect CrossPromo::pageViewport() const {
    const ScreenSolution& screen = ScreenSolution::getInstance();
    // With a placeholder of 60 and a screen height of 800, the page starts at y = 60 and is 740
    // high.
    return {0, screen.yPlaceHolder(), screen.curW(), screen.curH() - screen.yPlaceHolder()};
}

void CrossPromo::setAsGame(bool isGame) {
    // Back in the menu, tiles that already exist are rebuilt for the current screen; an empty
    // layer is left alone.
    if (!isGame && cpItemsLayer_->numChildren() > 0) initCrosspromos();
    for (const char* part : {"btnHome", "btnParent", "btnMore"}) showPart(part, false);
    showPart("wechat", !isGame);
    if (collectionAnchor_) {
        // The button changes sides between menu and game, so its anchor and its point must change
        // together.
        collectionAnchor_->setXPolicy(RELATIVE, isGame ? 1920 : 0);
        if (isGame)
            collectionAnchor_->setSPoint(1833, 86);
        else
            collectionAnchor_->setSPoint(85, 100);
    }
    // closeUpOpen_ is left untouched, so an open close-up still hides the map button.
    mapWanted_ = isGame;
    backWanted_ = false;
    showPlayButtons();
    cpItemsLayer_->setVisible(!isGame);
    setVisible(true);
}

// True wants the map button and false the back button, never both; only setAsGame(false) wants
// neither.
void CrossPromo::showBack(bool flag) {
    mapWanted_ = flag;
    backWanted_ = !flag;
    showPlayButtons();
}

// Leaves the wanted flags alone, which is how the right button returns when the flag falls.
void CrossPromo::hideBack(bool flag) {
    closeUpOpen_ = flag;
    showPlayButtons();
}

// A close-up covers the whole screen: neither the way out of a room nor the map shows over it, and when it
// closes the button of the place comes back.
void CrossPromo::showPlayButtons() {
    showPart("btnMap", mapWanted_ && !closeUpOpen_);
    showPart("btnBack", backWanted_ && !closeUpOpen_);
}

void CrossPromo::initCrosspromos() {
    cpItemsLayer_->removeChildren();
    tiles_.clear();
    const ScreenSolution& screen = ScreenSolution::getInstance();
    const int n = screen.isPad() ? 5 : 4;
    const std::vector<controller::PromoRow> rows = ExternalResManager::getInstance().getCrossPromoConfig(n);
    if (rows.empty()) return;
    const double s = screen.scale();
    // Spacing follows the n tiles asked for, not the rows received, so fewer rows leave the bottom
    // empty. On a height of 1000 with four tiles of 200 on screen, the gap is (1000 - 800) / 5 =
    // 40, and the tiles start at 40, 280, 520 and 760, each plus 100 * s.
    const double gap = (screen.curH() - n * TILE_SIZE * s) / (n + 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const controller::PromoRow& row = rows[static_cast<std::size_t>(i)];
        rt::NodePtr tile = rt::assets().instantiate(TILE_TEMPLATE + std::to_string(i % 2 == 0 ? 1 : 2));
        auto* frame = tile->asContainer();
        if (auto* holder = frame ? frame->getChildByName("c")->asContainer() : nullptr; holder && row.picture) {
            auto picture = std::make_shared<rt::Bitmap>(row.picture, true);
            // The longer side is fitted and the proportions kept: a picture of 320 by 240 is
            // scaled by 0.5 to 160 by 120.
            const double side = std::max(row.picture->width(), row.picture->height());
            picture->setScale(PICTURE_SIZE / side);
            holder->addChild(picture);
        }
        if (frame) frame->setMouseChildren(false);
        tile->setScale(s);
        tile->setPosition(screen.curW() - 120 * screen.scaleX(), gap * (i + 1) + TILE_SIZE * s * i + 100 * s);
        tile->setName("c" + std::to_string(i + 1));
        tile->addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &CrossPromo::onTileClick));
        // Keeps the resting scale for the click animation and the number, counted from 1, for the
        // log.
        tiles_.push_back({tile, s, row.link, i + 1});
        cpItemsLayer_->addChild(tile);
    }
}

void CrossPromo::onTileClick(rt::Event& event) {
    auto* target = event.currentTargetAs<rt::DisplayObject>();
    auto it =
        std::find_if(tiles_.begin(), tiles_.end(), [target](const Tile& t) { return t.node.lock().get() == target; });
    if (it == tiles_.end()) return;
    // Copied, so the steps below do not depend on tiles_, which initCrosspromos clears.
    const Tile tile = *it;
    rt::NodePtr node = tile.node.lock();
    LogApp::getInstance().logEvent(TILE_EVENT + std::to_string(tile.number));
    // A click during a running pop starts over from the resting scale, so two tweens never work on
    // the same tile. A tile at 0.5 grows to 0.55 and returns, 0.3 s each way.
    rt::Tween::killTweensOf(node);
    node->setScale(tile.initScale);
    rt::Timeline::create()
        ->to(node, TILE_POP_SECONDS, {{"scaleX", tile.initScale * TILE_POP}, {"scaleY", tile.initScale * TILE_POP}})
        .to(node, TILE_POP_SECONDS, {{"scaleX", tile.initScale}, {"scaleY", tile.initScale}});
    // A row without a link opens nothing; links open only with http or https.
    if (tile.link.empty())
        log(this, "no link for tile", tile.number);
    else
        rt::openLink(tile.link);
}

// Takes the member itself by reference so that it can fill it. The url counts only on the first
// call; later calls reopen the same page with a fresh viewport.
void CrossPromo::openPage(std::unique_ptr<WebPage>& page, const std::string& url) {
    if (!page) page = std::make_unique<WebPage>(url);
    page->open(pageViewport());
}

void CrossPromo::onParent(rt::Event&) {
    openPage(parentWeb_, rt::siteRoot() + PARENTS_PAGE);
}

void CrossPromo::onMore(rt::Event&) {
    LogApp::getInstance().logEvent(MORE_EVENT);
    openPage(appsWeb_, rt::siteRoot() + MORE_APPS_PAGE + ExternalResManager::getInstance().curAppId());
}

void CrossPromo::onBack(rt::Event&) {
    GameApp::getInstance()->back2Hall();
}

void CrossPromo::onHome(rt::Event&) {
    // The event bubbles, leaving the change of screen to a listener further up the tree.
    rt::Event back(MainApplication::BACK_TO_MAIN, true);
    dispatchEvent(back);
}

void CrossPromo::onMap(rt::Event&) {
    Nubiland::getInstance()->show();
}

void CrossPromo::onCollection(rt::Event&) {
    // Puts the button back to rest, ending the animation onStarComplete may have started.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(getChildByName("btnCollection").get())) clip->gotoAndStop(1);
    vo::RewardsCollection::getInstance()->show(0);
}

void CrossPromo::onStarComplete(const rt::NodePtr& star) {
    if (star) star->removeFromParent();
    // Frame 1 is the resting picture, so the animation starts from 2. It plays even when no star
    // was passed.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(getChildByName("btnCollection").get())) clip->gotoAndPlay(2);
}

void CrossPromo::openUrl(const std::string& url) {
    rt::openLink(url);
}

// A part missing from the artwork is ignored, so callers may name any button without checking.
void CrossPromo::showPart(const char* name, bool visible) {
    if (rt::NodePtr part = getChildByName(name)) part->setVisible(visible);
}

}  // namespace hospital::ui
