#pragma once
// The heads-up bar above the screens. On the start screen: the parents page
// button, the WeChat button and a column of promotion tiles along the right
// edge (the maker's other apps, in rotation, from the promotion package).
// During play: the map button on a floor, the back button in a room (the
// mini-games hide both while they run). The corner buttons are anchored to the
// screen edges.
#include <memory>
#include <string>
#include <vector>

#include "game/controller/AutoResize.h"
#include "game/ui/WebPage.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui {

class CrossPromo : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.CrossPromo";
    static constexpr const char* TILE_TEMPLATE = "TPL_CP";
    static constexpr const char* TILE_EVENT = "右侧小图";
    static constexpr const char* MORE_EVENT = "more app";
    static constexpr const char* PARENTS_PAGE = "/appresource/pages/forparents.html";
    static constexpr const char* MORE_APPS_PAGE = "/appresource/pages/moreapps.html#id=";
    static constexpr double TILE_SIZE = 200;

    // The one bar, made hidden.
    static const std::shared_ptr<CrossPromo>& getInstance();

    ~CrossPromo() override;
    void onConstructed() override;
    // Game mode (true) or start mode (false); either way the bar becomes visible.
    void setAsGame(bool isGame = true);
    // true: the map button instead of the back button; false: the other way round.
    void showBack(bool flag);
    // true while a close-up is open: the back button (and the map button, which a room never shows) hidden;
    // false shows again the button of the place: the back button in a room, the map button on a floor.
    void hideBack(bool flag);
    // The next set of promotion rows as tiles (none until the package is ready).
    void initCrosspromos();

    // Nothing calls these two: a finished star clip leaves and the collection button plays;
    // an address opened outside.
    void onStarComplete(const rt::NodePtr& star);
    void openUrl(const std::string& url);

    const std::shared_ptr<rt::Sprite>& cpItemsLayer() const { return cpItemsLayer_; }
    WebPage* parentWeb() const { return parentWeb_.get(); }
    WebPage* appsWeb() const { return appsWeb_.get(); }

private:
    struct Tile {
        std::weak_ptr<rt::DisplayObject> node;
        double initScale = 1;
        std::string link;
        int number = 0;
    };

    void onAddedToStage(rt::Event&);
    void layout(const rt::RecordPtr& = nullptr);
    void showPart(const char* name, bool visible);
    void showPlayButtons();
    rt::Rect pageViewport() const;
    void openPage(std::unique_ptr<WebPage>& page, const std::string& url);
    void onTileClick(rt::Event& event);
    void onParent(rt::Event&);
    void onBack(rt::Event&);
    void onHome(rt::Event&);
    void onMap(rt::Event&);
    void onMore(rt::Event&);
    void onCollection(rt::Event&);

    std::vector<std::unique_ptr<controller::AutoResize>> anchors_;
    controller::AutoResize* collectionAnchor_ = nullptr;
    std::shared_ptr<rt::Sprite> cpItemsLayer_ = std::make_shared<rt::Sprite>();
    std::vector<Tile> tiles_;
    std::unique_ptr<WebPage> parentWeb_;
    std::unique_ptr<WebPage> appsWeb_;
    bool listening_ = false;
    // What the place asks for (`setAsGame`, `showBack`) and whether a close-up covers it.
    bool mapWanted_ = false, backWanted_ = false, closeUpOpen_ = false;
};

}  // namespace hospital::ui
