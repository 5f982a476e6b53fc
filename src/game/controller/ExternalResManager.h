#pragma once
// The server-side content of a launch. Once the network watch finds the
// maker's site, the manager asks for the app-info reply (the promotion rows
// with their links, the address of the promotion package, the cartoon
// episodes and settings), then downloads the package of promotion pictures,
// and keeps both for the launch. Every failed step is tried again after
// 10000 ms, without limit and without showing anything; a reply that is not
// JSON ends it for the launch.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/controller/ResourcePackage.h"
#include "runtime/display/container.h"
#include "runtime/net/http.h"
#include "runtime/net/json.h"
#include "runtime/tween/timer.h"

namespace rt {
class BitmapData;
}

namespace hospital::controller {

// One promotion row: its id, the name of its picture, the link its tile opens
// ("" when the reply gives none) and, once the package has loaded, the picture
// (null when the package holds none of that name).
struct PromoRow {
    std::string id;
    std::string view;
    std::string link;
    std::shared_ptr<rt::BitmapData> picture;
};

class ExternalResManager {
public:
    static constexpr std::uint32_t RETRY_MS = 10000;
    static constexpr const char* PLATFORM = "kelo";
    static constexpr const char* ADDRESS =
        "/appinfo/getinfo/?version=2&orien=#ORIEN#&app_id=#APP_ID#&platform=#PLATFORM#&_cache=#CACHE#";

    static ExternalResManager& getInstance();

    ExternalResManager() = default;
    ExternalResManager(const ExternalResManager&) = delete;
    ExternalResManager& operator=(const ExternalResManager&) = delete;

    // Adds the manager's layer (holding the network watch) on top of the container's children.
    void init(rt::DisplayObjectContainer& container);

    bool isResReady() const { return isResReady_; }
    const std::string& curAppId() const { return curAppId_; }
    int loadStep() const { return loadStep_; }
    const std::string& configURL() const { return configURL_; }
    // The application identifier as the stores know it: without the packaging prefix.
    static std::string storeAppId(const std::string& descriptorId);

    // The next `n` promotion rows in rotation (empty without rows).
    std::vector<PromoRow> getCrossPromoConfig(int n = 5);
    const std::vector<PromoRow>& rows() const { return rows_; }

    // Parts of the reply, null before a reply has been read (or where it has none).
    const rt::Json* getMoviesConfig() const { return field("movies"); }
    const rt::Json* getMovieSetting() const { return field("movieSetting"); }
    const rt::Json* getCoversConfig() const { return field("covers"); }
    const rt::Json* getAppsConfig() const { return field("apps"); }
    const rt::Json* getParentMessageConfig() const { return field("parentMessage"); }
    const rt::Json* getRateURL() const { return field("rate"); }

    // Nothing calls these; they remember what was asked for while the package is not ready.
    void showParentCenter();
    void showMoreApps();
    void clearWait() { waitAction_.clear(); }
    const std::string& waitAction() const { return waitAction_; }

    // Back to a manager that was never started (tests).
    void reset();

private:
    void onNetworkOk(rt::Event&);
    void onNetworkClose(rt::Event&);
    void loadConfig();
    void onConfig(const rt::HttpResponse& response);
    void loadPackage();
    void onPackage(const rt::HttpResponse& response);
    void retryLater(const char* what, const rt::HttpResponse& response);
    void progress(std::uint64_t loaded, std::optional<std::uint64_t> total);
    const rt::Json* field(const char* name) const;

    rt::DisplayObjectContainer* container_ = nullptr;
    std::shared_ptr<rt::Sprite> content_;
    bool isResReady_ = false;
    std::string curAppId_;
    std::optional<rt::Json> config_;
    int loadStep_ = 0;
    std::string configURL_;
    std::string resURL_;
    std::optional<ResourcePackage> resMc_;
    std::vector<PromoRow> rows_;
    unsigned cpCount_ = 0;
    std::string waitAction_;
    rt::HttpClient::Id request_ = 0;
    rt::Timer retry_;
};

}  // namespace hospital::controller
