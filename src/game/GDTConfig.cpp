/*
 * Runs one configuration request at a time and reports its outcome through a callback. init stores
 * the callback, starts the request and listens to the ticker; onReply and onTick compete to end
 * it, and both do so through finish. pending_ marks the open request and makes whichever comes
 * second do nothing.
 */
#include "game/GDTConfig.h"

#include <cstdio>

#include "game/Log.h"
#include "game/core/Ticker.h"
#include "runtime/base/device.h"
#include "runtime/base/random.h"
#include "runtime/net/url.h"

namespace hospital {

GDTConfig& GDTConfig::getInstance() {
    static GDTConfig instance;
    return instance;
}

GDTConfig::~GDTConfig() {
    if (pending_) core::Ticker::getInstance().removeListener(rt::bind(this, &GDTConfig::onTick));
}

std::string GDTConfig::address(const std::string& siteRoot, bool test) {
    char random[32];
    std::snprintf(random, sizeof random, "%.17g", rt::random::next());
    std::string url = siteRoot + "/getConfig.php?id=" + rt::percentEncode(rt::device().appId) +
                      "&ver=" + rt::percentEncode(rt::device().appVersion) + "&_r=" + random;
    if (test) url += "&test=true";
    return url;
}

const rt::Json* GDTConfig::configuration(const rt::Value& answer) {
    // The pointer form of any_cast gives null for an object of another type instead of throwing.
    const std::any* object = answer.asObject();
    return object ? std::any_cast<rt::Json>(object) : nullptr;
}

void GDTConfig::init(const ConfigCallback& callback, bool test) {
    // This must come before the new callback is stored, because finish empties callback_ and would
    // otherwise answer the new caller.
    if (pending_) {  // a new request ends the one before it
        rt::http().cancel(request_);
        finish(nullptr);
    }
    callback_ = callback;
    if (rt::siteRoot().empty()) {
        log(this, "no site: no configuration");
        finish(nullptr);
        return;
    }
    const std::string url = address(rt::siteRoot(), test);
    log(this, url);
    times_ = 0;
    pending_ = true;
    core::Ticker::getInstance().addListener(rt::bind(this, &GDTConfig::onTick));
    request_ = rt::http().get({.url = url, .onDone = [this](const rt::HttpResponse& r) { onReply(r); }});
}

void GDTConfig::cancel() {
    if (!pending_) return;
    rt::http().cancel(request_);
    // Emptied first, so finish tidies up without calling anyone.
    callback_ = {};
    finish(nullptr);
}

void GDTConfig::onTick(const rt::RecordPtr& tick) {
    if (!pending_) return;
    // The cast drops fractions: a dt of 16.7 counts as 16, so 10000 is reached on the 625th such
    // tick.
    times_ += static_cast<std::uint32_t>(tick->number("dt"));
    if (times_ < TIME_LIMIT_MS) return;
    log(this, "no reply within", TIME_LIMIT_MS, "ms");
    rt::http().cancel(request_);
    finish(nullptr);
}

void GDTConfig::onReply(const rt::HttpResponse& response) {
    if (!pending_) return;
    if (!response.ok()) {
        log(this, "failed", rt::httpErrorName(response.error), response.message);
        finish(nullptr);
        return;
    }
    log(this, "result", response.body);
    std::optional<rt::Json> parsed = rt::parseJsonObject(response.body);
    finish(parsed ? rt::Value::object(std::move(*parsed)) : rt::Value());
}

void GDTConfig::finish(const rt::Value& answer) {
    if (pending_) core::Ticker::getInstance().removeListener(rt::bind(this, &GDTConfig::onTick));
    pending_ = false;
    request_ = 0;
    // The callback is moved out and the state reset before the call, so a receiver may call init
    // again without its new callback being wiped.
    ConfigCallback callback = std::move(callback_);
    callback_ = {};
    if (callback) callback(answer);
}

}  // namespace hospital
