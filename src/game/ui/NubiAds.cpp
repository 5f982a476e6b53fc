/*
 * Shows one advert at a time over a dark veil and hands control back through a callback. show()
 * picks the picture by curIdx, and a tap on the close button, the sign or the advert ends in
 * close(), which hides the overlay, steps curIdx and calls the callback. The single instance is
 * built once and starts invisible; visible() doubles as the test for an advert being open. From
 * its first time on the stage it follows ScreenSolution, so the veil and the content keep fitting
 * the screen.
 */
#include "game/ui/NubiAds.h"

#include "game/MouseTouch.h"
#include "game/controller/ScreenSolution.h"
#include "game/vo/GameData.h"
#include "game/vo/NubiAdsConfig.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/pointer.h"
#include "runtime/native/links.h"
#include "runtime/net/url.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {
namespace {

constexpr double DESIGN_W = 1920, DESIGN_H = 1080;

// The picture is shifted inside its holder, so the holder's position stays the reference point:
// the close button stands at (1880, 41) with its picture starting 74 up and left of it.
std::shared_ptr<rt::Sprite> holding(const char* picture, rt::Point at, rt::Point inside = {0, 0}) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setPosition(at.x, at.y);
    rt::NodePtr drawn = rt::assets().instantiate(picture);
    drawn->setPosition(inside.x, inside.y);
    holder->addChild(drawn);
    return holder;
}

}  // namespace

const std::shared_ptr<NubiAds>& NubiAds::getInstance() {
    static const std::shared_ptr<NubiAds> instance = std::make_shared<NubiAds>();
    return instance;
}

NubiAds::NubiAds() {
    veil = std::make_shared<rt::Shape>();
    content = std::make_shared<rt::Sprite>();
    container = std::make_shared<rt::Sprite>();
    closeButton = holding(CLOSE, {1880, 41}, {-74, -74});
    downloadSign = holding(DOWNLOAD, {1487, 671});
    content->addChild(container);
    content->addChild(closeButton);
    content->addChild(downloadSign);
    addChild(veil);
    addChild(content);
    MouseTouch::addEventListener(*closeButton, rt::MouseEvent::CLICK, rt::bind(this, &NubiAds::onClose));
    MouseTouch::addEventListener(*downloadSign, rt::MouseEvent::CLICK, rt::bind(this, &NubiAds::onDownload));
    MouseTouch::addEventListener(*container, rt::MouseEvent::CLICK, rt::bind(this, &NubiAds::onAdvert));
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::bind(this, &NubiAds::onAdded));
    setVisible(false);
}

NubiAds::~NubiAds() {
    if (following_) controller::ScreenSolution::getInstance().removeListener(rt::bind(this, &NubiAds::layout));
}

void NubiAds::onAdded(rt::Event& event) {
    // Ignores events aimed at another node, and following_ stays true after the first time, so
    // re-adding the overlay does not subscribe twice.
    if (event.target() != this || following_) return;
    following_ = true;
    controller::ScreenSolution::getInstance().addListener(rt::bind(this, &NubiAds::layout));
    layout();
}

void NubiAds::layout(const rt::RecordPtr&) {
    const auto& screen = controller::ScreenSolution::getInstance();
    veil->graphics().clear();
    veil->graphics().beginFill(0x000000, VEIL_ALPHA);
    veil->graphics().drawRect(0, 0, screen.curW(), screen.curH());
    veil->graphics().endFill();
    double s = screen.minScale();
    content->setScale(s);
    // Centres the scaled design area: with curW 2400, curH 1080 and s = 1 the offset is (2400 -
    // 1920) * 0.5 = 240 across and 0 down.
    content->setPosition((screen.curW() - DESIGN_W * s) * 0.5, (screen.curH() - DESIGN_H * s) * 0.5);
}

std::string NubiAds::pictureName(const std::string& def) {
    std::string name = def;
    std::string lang = vo::GameData::lang == 1 ? "EN" : "ZH";
    // Replaces the placeholder until none is left; the loop ends only because the inserted "EN" or
    // "ZH" does not bring it back.
    for (auto at = name.find(vo::NubiAdsConfig::LANG); at != std::string::npos; at = name.find(vo::NubiAdsConfig::LANG))
        name.replace(at, std::string(vo::NubiAdsConfig::LANG).size(), lang);
    return name;
}

// Store pages open in the browser or the store: on Android the store's https page (a market:// link would be
// refused, links open only over http or https), elsewhere the app's App Store address.
std::string NubiAds::storeLink(const std::string& id) {
    if (vo::GameData::isAndroid()) return "https://play.google.com/store/apps/details?id=" + rt::percentEncode(id);
    auto it = vo::NubiAdsConfig::IDS().find(id);
    // An unknown id gives an empty string, which openStore() takes as nothing to open.
    return it == vo::NubiAdsConfig::IDS().end() ? std::string() : it->second;
}

void NubiAds::show(std::function<void()> callback) {
    const auto& adverts = vo::NubiAdsConfig::config();
    if (adverts.empty()) {
        // With no adverts the callback runs at once, so the caller continues as if one had been
        // closed.
        if (callback) callback();
        return;
    }
    callback_ = std::move(callback);
    container->removeChildren();
    // The remainder keeps the index inside the list; showing_ then remembers which advert
    // openStore() must use.
    showing_ = curIdx % static_cast<int>(adverts.size());
    rt::NodePtr picture = rt::assets().instantiate(pictureName(adverts[static_cast<std::size_t>(showing_)].def));
    picture->setPosition(-15, -32);
    container->addChild(picture);
    downloadSign->setVisible(vo::GameData::isAndroid());
    layout();
    setVisible(true);
    // layout() has just set the resting height; the content starts RISE above it, transparent, and
    // the tween brings it back to y.
    double y = content->y();
    content->setAlpha(0);
    content->setY(y - RISE);
    rt::Tween::to(content, SHOW_S, {{"alpha", 1}, {"y", y}});
}

void NubiAds::onClose(rt::Event& /*event*/) { close(); }

// On Android the download sign leads to the store, elsewhere the advert itself.
void NubiAds::onDownload(rt::Event& /*event*/) {
    if (vo::GameData::isAndroid()) openStore();
}

void NubiAds::onAdvert(rt::Event& /*event*/) {
    if (!vo::GameData::isAndroid()) openStore();
}

void NubiAds::openStore() {
    // A closed overlay opens no link, so a repeated tap does nothing.
    if (!visible()) return;
    const auto& adverts = vo::NubiAdsConfig::config();
    if (showing_ < static_cast<int>(adverts.size())) {
        std::string link = storeLink(adverts[static_cast<std::size_t>(showing_)].id);
        if (!link.empty()) rt::openLink(link);
    }
    close();
}

void NubiAds::close() {
    if (!visible()) return;
    // Stops an opening tween still under way, so it no longer moves the hidden content.
    rt::Tween::killTweensOf(content);
    setVisible(false);
    // The callback is taken out and the member cleared before the call, so a callback that calls
    // show() again can store a new one without losing it.
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    int adverts = static_cast<int>(vo::NubiAdsConfig::config().size());
    // Moves on to the next advert and wraps: with three adverts, 2 becomes 0.
    curIdx = adverts > 0 ? (curIdx + 1) % adverts : 0;
    if (callback) callback();
}

}  // namespace hospital::ui
