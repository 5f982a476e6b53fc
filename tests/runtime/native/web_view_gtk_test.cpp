// The desktop web view for real, under an X server (opt-in: HOSPITAL_XVFB_TESTS,
// run by xvfb-run): pages of the fake site load with their frames, what a page
// starts itself afterwards is cancelled and reported, and a page that cannot be
// reached reports its error.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fake_site.h"
#include "runtime/native/web_view.h"

namespace {

struct Reports {
    std::vector<std::pair<std::string, bool>> navigations;
    std::vector<std::string> errors;
};

class DesktopWebView : public ::testing::Test {
protected:
    DesktopWebView() {
        EXPECT_TRUE(site.start());
        view = rt::createDesktopWebView();
        if (!view) return;
        view->setHandlers(
            {.onNavigation = [this](const std::string& u, bool main) { got.navigations.emplace_back(u, main); },
             .onLoadError = [this](const std::string& m) { got.errors.push_back(m); },
             .onCloseRequest = [] {}});
    }
    ~DesktopWebView() override {
        view.reset();
        site.stop();
    }
    void page(const std::string& path, const std::string& body) {
        site.route(path, {.body = "<!DOCTYPE html><html><body>" + body + "</body></html>",
                          .contentType = "text/html; charset=utf-8"});
    }
    bool pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            rt::pumpWebViews();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    fakesite::FakeSite site;
    std::unique_ptr<rt::WebView> view;
    Reports got;
};

TEST_F(DesktopWebView, APagesOwnNavigationsAreCancelledAndReported) {
    ASSERT_TRUE(view) << "no display: run under xvfb-run";
    page("/frames.html",
         "<iframe src=\"about:blank\"></iframe><iframe name=\"inner\" src=\"/inner.html\"></iframe>"
         "<script>setTimeout(function(){ location.href = 'https://maker.invalid/away'; }, 300);"
         "setTimeout(function(){ location.href = 'about:blank'; }, 600);</script>");
    page("/inner.html", "<p>inside</p>");
    view->load(site.root() + "/frames.html");
    view->show({0, 0, 800, 600});
    ASSERT_TRUE(pumpUntil([&] { return !got.navigations.empty() && got.navigations.back().first == "about:blank"; }));
    // The frames loaded with the page; the page's later scripted moves, made without the
    // child's touch, are cancelled and reported as no main-frame navigation of the child's.
    const std::vector<std::pair<std::string, bool>> expected = {{"https://maker.invalid/away", false},
                                                                {"about:blank", false}};
    EXPECT_EQ(got.navigations, expected);
    EXPECT_EQ(site.count("/inner.html"), 1u);
    EXPECT_EQ(site.count("/frames.html"), 1u);
    view->hide();
    EXPECT_FALSE(view->shown());
}

TEST_F(DesktopWebView, APageThatCannotBeReachedReportsItsError) {
    ASSERT_TRUE(view) << "no display: run under xvfb-run";
    fakesite::FakeSite gone;
    ASSERT_TRUE(gone.start());
    const std::string address = gone.root() + "/forparents.html";
    gone.stop();  // nothing listens there any more
    view->load(address);
    view->show({0, 0, 800, 600});
    ASSERT_TRUE(pumpUntil([&] { return !got.errors.empty(); }));
    EXPECT_NE(got.errors[0].find(address), std::string::npos) << got.errors[0];
}

}  // namespace
