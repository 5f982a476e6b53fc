#pragma once
// A fake maker's server on loopback, the libcurl client and a virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "fake_site.h"
#include "runtime/base/clock.h"
#include "runtime/net/curl_http.h"
#include "runtime/tween/timer.h"

namespace nettest {

class SiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(site.start());
        rt::timers().reset();
    }
    void TearDown() override {
        site.stop();
        rt::timers().reset();
    }

    // Pumps (waiting for the sockets, never the clock) until `done` holds; a
    // real-time bound keeps a broken case from hanging the suite.
    bool pumpUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            client.waitForActivity(5);
            client.pump();
        }
        return true;
    }
    // A few more pumps, to show that nothing else arrives.
    void settle(int pumps = 20) {
        for (int i = 0; i < pumps; ++i) {
            client.waitForActivity(2);
            client.pump();
        }
    }

    // Pumps for `ms` real milliseconds.
    void settleFor(int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            client.waitForActivity(5);
            client.pump();
        }
    }

    rt::clock::VirtualClock clock{1000};
    fakesite::FakeSite site;
    rt::CurlHttpClient client;
};

}  // namespace nettest
