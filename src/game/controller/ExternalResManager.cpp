/*
 * Runs a chain of requests driven by callbacks: network found, configuration, then package.
 * loadStep_ records which request is current (1 configuration, 2 package), and retryLater() uses
 * it to repeat just that one. onConfig() builds rows_ without pictures; onPackage() fills the
 * pictures in and sets isResReady_. The id of the current request is kept in request_, with 0
 * meaning none, so that reset() can cancel it.
 */
#include "game/controller/ExternalResManager.h"

#include <cstdio>

#include "game/Log.h"
#include "game/controller/NetworkMonitor.h"
#include "game/ui/CrossPromo.h"
#include "runtime/base/device.h"
#include "runtime/base/random.h"
#include "runtime/net/url.h"

namespace hospital::controller {

namespace {

constexpr const char* PACKAGING_PREFIX = "air.";

// Replaces just the first occurrence, and leaves the text alone when the placeholder is absent.
void fill(std::string& text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

ExternalResManager& ExternalResManager::getInstance() {
    static ExternalResManager instance;
    return instance;
}

// "air.com.example" becomes "com.example"; an identifier without the prefix comes back unchanged.
std::string ExternalResManager::storeAppId(const std::string& descriptorId) {
    return descriptorId.starts_with(PACKAGING_PREFIX) ? descriptorId.substr(std::string(PACKAGING_PREFIX).size())
                                                      : descriptorId;
}

void ExternalResManager::init(rt::DisplayObjectContainer& container) {
    container_ = &container;
    content_ = std::make_shared<rt::Sprite>();
    container.addChild(content_);
    loadStep_ = 1;
    curAppId_ = storeAppId(rt::device().appId);
    configURL_ = rt::siteRoot() + ADDRESS;
    // #CACHE# stays unfilled here; loadConfig() fills it in a copy, so each attempt draws its own
    // value.
    fill(configURL_, "#APP_ID#", rt::percentEncode(curAppId_));
    fill(configURL_, "#ORIEN#", rt::percentEncode(rt::device().aspectRatio));
    fill(configURL_, "#PLATFORM#", PLATFORM);
    log(this, "config", configURL_);
    const std::shared_ptr<NetworkMonitor>& monitor = NetworkMonitor::getInstance();
    // Attached before the monitor joins the display tree below, so nothing it raises on being
    // added is missed.
    monitor->addEventListener(NetworkMonitor::NETWORK_OK, rt::bind(this, &ExternalResManager::onNetworkOk));
    monitor->addEventListener(NetworkMonitor::NETWORK_CLOSE, rt::bind(this, &ExternalResManager::onNetworkClose));
    content_->addChild(monitor);
}

void ExternalResManager::onNetworkOk(rt::Event&) {
    // Unsubscribes first, so a connection that drops and returns doesn't start the chain a second
    // time.
    NetworkMonitor::getInstance()->removeEventListener(NetworkMonitor::NETWORK_OK,
                                                       rt::bind(this, &ExternalResManager::onNetworkOk));
    loadConfig();
}

void ExternalResManager::onNetworkClose(rt::Event&) {
    waitAction_.clear();
}

void ExternalResManager::loadConfig() {
    char cache[32];
    // 17 significant digits with sign, point and exponent come to at most 24 characters, which
    // fits the 32.
    std::snprintf(cache, sizeof cache, "%.17g", rt::random::next());
    std::string url = configURL_;
    fill(url, "#CACHE#", cache);
    request_ =
        rt::http().get({.url = url,
                        .onProgress = [this](std::uint64_t l, std::optional<std::uint64_t> t) { progress(l, t); },
                        .onDone = [this](const rt::HttpResponse& r) { onConfig(r); }});
}

void ExternalResManager::onConfig(const rt::HttpResponse& response) {
    request_ = 0;
    if (!response.ok()) return retryLater("app info", response);
    // From here a retry repeats the package download, not the configuration.
    loadStep_ = 2;
    std::string message;
    std::optional<rt::Json> parsed = rt::parseJsonObject(response.body, &message);
    if (!parsed) {
        log(this, "parse error", message);
        return;
    }
    // Stored before field() is called, since field() looks in config_ and returns pointers into
    // it.
    config_ = std::move(*parsed);
    rows_.clear();
    const rt::Json* thumbs = field("thumbs");
    const rt::Json* info = field("info");
    if (thumbs && thumbs->is_array())
        for (const rt::Json& thumb : *thumbs) {
            if (!thumb.is_object()) continue;
            PromoRow row;
            // A missing or non-text id or view leaves that field empty; the row is still added.
            if (thumb.contains("id") && thumb["id"].is_string()) row.id = thumb["id"].get<std::string>();
            if (thumb.contains("view") && thumb["view"].is_string()) row.view = thumb["view"].get<std::string>();
            // A row whose id has no link opens nothing.
            if (info && info->is_object() && info->contains(row.id)) {
                const rt::Json& entry = (*info)[row.id];
                if (entry.is_object() && entry.contains("link") && entry["link"].is_string())
                    row.link = entry["link"].get<std::string>();
            }
            rows_.push_back(std::move(row));
        }
    const rt::Json* res = field("resURL");
    resURL_ = res && res->is_string() ? res->get<std::string>() : "";
    // Without a web address the chain ends here: the rows stay without pictures and isResReady_ is
    // not set.
    if (!rt::isWebUrl(resURL_)) {
        log(this, "no package address", resURL_);
        return;
    }
    loadPackage();
}

void ExternalResManager::loadPackage() {
    request_ =
        rt::http().get({.url = resURL_,
                        .maxBytes = ResourcePackage::MAX_BYTES,
                        .onProgress = [this](std::uint64_t l, std::optional<std::uint64_t> t) { progress(l, t); },
                        .onDone = [this](const rt::HttpResponse& r) { onPackage(r); }});
}

void ExternalResManager::onPackage(const rt::HttpResponse& response) {
    request_ = 0;
    if (!response.ok()) return retryLater("package", response);
    std::string why;
    resMc_ = ResourcePackage::parse(response.body, &why);
    if (!resMc_) {
        // The download succeeded but its content did not parse, so a copy of the response carries
        // the parser's reason into the retry log.
        rt::HttpResponse damaged = response;
        damaged.message = why;
        return retryLater("package", damaged);
    }
    for (PromoRow& row : rows_) {
        // A missing or unreadable picture leaves its row in place with a null picture, and the
        // loop goes on to the others.
        if (!resMc_->has(row.view)) {
            log(this, "no picture", row.view);
            continue;
        }
        row.picture = resMc_->picture(row.view, &why);
        if (!row.picture) log(this, "bad picture", why);
    }
    isResReady_ = true;
    log(this, "ready", rows_.size(), "rows");
    NetworkMonitor::getInstance()->hide();
    const std::shared_ptr<ui::CrossPromo>& bar = ui::CrossPromo::getInstance();
    if (bar->stage()) bar->initCrosspromos();
}

void ExternalResManager::retryLater(const char* what, const rt::HttpResponse& response) {
    log(this, what, "failed", rt::httpErrorName(response.error), response.message, "- again in", RETRY_MS, "ms");
    retry_.once(RETRY_MS, [this] {
        if (loadStep_ == 1)
            loadConfig();
        else
            loadPackage();
    });
}

void ExternalResManager::progress(std::uint64_t loaded, std::optional<std::uint64_t> total) {
    // Without a total the ratio is not a number and the overlay ignores it.
    NetworkMonitor::getInstance()->setProgress(static_cast<double>(loaded), total ? static_cast<double>(*total) : 0.0);
}

std::vector<PromoRow> ExternalResManager::getCrossPromoConfig(int n) {
    std::vector<PromoRow> set;
    const std::size_t rows = rows_.size();
    if (rows == 0 || n <= 0) return set;
    // With 7 rows and n = 5 the first call gives rows 0 to 4 and the second starts at 5, giving 5,
    // 6, 0, 1, 2. With fewer rows than n, rows repeat within one set.
    const std::size_t start = (cpCount_ * static_cast<std::size_t>(n)) % rows;
    for (int i = 0; i < n; ++i) set.push_back(rows_[(start + static_cast<std::size_t>(i)) % rows]);
    ++cpCount_;
    return set;
}

void ExternalResManager::showParentCenter() {
    // Recorded even when the package is ready; onNetworkClose() and clearWait() empty it again.
    waitAction_ = "parentCenter";
    if (!isResReady_) NetworkMonitor::getInstance()->show();
}

void ExternalResManager::showMoreApps() {
    waitAction_ = "gameCenter";
    if (!isResReady_) NetworkMonitor::getInstance()->show();
}

const rt::Json* ExternalResManager::field(const char* name) const {
    if (!config_ || !config_->contains(name)) return nullptr;
    // The pointer stays valid until config_ is replaced or reset, so callers mustn't keep it past
    // that.
    return &(*config_)[name];
}

void ExternalResManager::reset() {
    // The callbacks capture this manager, so the pending request and the retry timer are stopped
    // before the state they would use is cleared.
    if (request_) rt::http().cancel(request_);
    request_ = 0;
    retry_.cancel();
    if (content_) content_->removeFromParent();
    NetworkMonitor::resetInstance();
    container_ = nullptr;
    content_.reset();
    isResReady_ = false;
    curAppId_.clear();
    config_.reset();
    loadStep_ = 0;
    configURL_.clear();
    resURL_.clear();
    resMc_.reset();
    rows_.clear();
    cpCount_ = 0;
    waitAction_.clear();
}

}  // namespace hospital::controller
