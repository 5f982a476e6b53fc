#pragma once
// The house-advert overlay: one advert of the maker's other apps at a time,
// in table order, over a veil; its close button hides it and calls back, and
// the download sign (Android) or the advert itself (elsewhere) opens the
// app's store page first. Nothing in the game shows it.
#include <functional>
#include <memory>

#include "game/core/Listener.h"
#include "runtime/display/container.h"
#include "runtime/display/shape.h"

namespace hospital::ui {

class NubiAds : public rt::Sprite {
public:
    static constexpr const char* CLOSE = "ADS_CLOSE";
    static constexpr const char* DOWNLOAD = "ADS_DOWNLOAD";
    static constexpr double VEIL_ALPHA = 0.7;
    static constexpr double SHOW_S = 0.5, RISE = 200;

    // The one overlay, made hidden.
    static const std::shared_ptr<NubiAds>& getInstance();

    NubiAds();
    ~NubiAds() override;

    // Shows the next advert; `callback` runs when it closes.
    void show(std::function<void()> callback = {});
    // The picture name of an advert for the game's language.
    static std::string pictureName(const std::string& def);
    // Where the showing advert's store page is.
    static std::string storeLink(const std::string& id);

    int curIdx = 0;  // the advert shown next
    int showing() const { return showing_; }
    std::shared_ptr<rt::Shape> veil;
    std::shared_ptr<rt::Sprite> content, container, closeButton, downloadSign;

private:
    void onAdded(rt::Event& event);
    void layout(const rt::RecordPtr& = nullptr);
    void onClose(rt::Event& event);
    void onDownload(rt::Event& event);
    void onAdvert(rt::Event& event);
    void openStore();
    void close();

    std::function<void()> callback_;
    int showing_ = 0;
    bool following_ = false;
};

}  // namespace hospital::ui
