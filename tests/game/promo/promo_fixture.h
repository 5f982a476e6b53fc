#pragma once
// The promotion side on a stage of its own: a virtual clock, the frame clock
// on the stage, links and the web view recorded, a screen of a chosen size,
// and the app-info manager started afresh.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/controller/ExternalResManager.h"
#include "runtime/base/clock.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"
#include "runtime/native/links.h"
#include "runtime/native/web_view.h"
#include "runtime/net/fake_http.h"

namespace hospital::test {

class PromoTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

    PromoTest();
    ~PromoTest() override;

    // The stage and the screen model at this size.
    void screen(int width, int height);
    // Frames on the virtual clock: timers, HTTP, network watches, tweens, then the stage.
    void frames(int n, std::uint32_t ms = FRAME_MS);
    // Frames until `done` holds, with a little real time for the sockets; false after `limit`.
    bool framesUntil(const std::function<bool()>& done, int limit = 400);

    // The app-info manager started afresh on the recording HTTP client, its layer on the stage.
    void startByHand();
    // The site answers the watch, then the reply, then (when given) the package.
    void answer(const std::string& reply, const std::string& package = "");
    // A reply of n rows r0.. with pictures v0.. and links https://x.invalid/0..
    static std::string rowsReply(int n);

    // The links opened outside so far.
    const std::vector<std::string>& opened() const { return links->opened(); }
    int count(const std::string& line) const;

    rt::TraceCapture trace;
    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage;
    rt::RecordingLinkOpener* links = nullptr;
    rt::FakeHttpClient* http = nullptr;
    std::shared_ptr<rt::Sprite> root;
    std::vector<rt::RecordingWebView*> webViews;
};

// A PNG of a plain colour, and a package of such pictures by name.
std::string pngOf(int width, int height, std::uint32_t argb = 0xFF6EC6F5);
std::string packageOf(const std::vector<std::string>& names, int side = 160);

}  // namespace hospital::test
