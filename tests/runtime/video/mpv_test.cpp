// The libmpv streams against a short clip served on loopback: the addresses
// refused before mpv sees them, the notices of a playing in order, pause,
// seek and the end, and the generations of replaced and closed playings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fake_site.h"
#include "runtime/base/trace.h"
#include "runtime/video/mpv_video.h"
#include "test_clip.h"

namespace rt {
namespace {

using namespace std::chrono_literals;

// One entry for each notice or meta callback, in order of arrival, so that a test can check the
// order across both kinds.
struct Heard {
    std::string what;  // a notice's name, or "meta"
    int generation = 0;
};

class MpvTest : public ::testing::Test {
protected:
    // The clip is made once for all tests of the suite and then served from memory. If it cannot
    // be made, why() holds the reason and each test is skipped.
    static void SetUpTestSuite() {
        dir() = std::filesystem::temp_directory_path() / ("hospital-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir());
        why() = test::makeTestClip((dir() / "clip.webm").string());
        if (!why().empty()) return;
        std::ifstream in(dir() / "clip.webm", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        clip() = bytes.str();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir()); }
    // The suite's shared values sit in function-local statics, built on first use, which spares
    // definitions outside the class.
    static std::filesystem::path& dir() {
        static std::filesystem::path d;
        return d;
    }
    static std::string& why() {
        static std::string w;
        return w;
    }
    static std::string& clip() {
        static std::string c;
        return c;
    }

    void SetUp() override {
        // A skip here leaves out the test body, but TearDown still runs, then with no stream and a
        // site that was not started.
        if (!why().empty()) GTEST_SKIP() << "no test clip: " << why();
        site.file("/clip.webm", clip(), "video/webm");
        // The same bytes under a second path, so the request counts tell which address was played.
        site.file("/other.webm", clip(), "video/webm");
        ASSERT_TRUE(site.start());
        setVideo(makeMpvVideo({.plane = false, .audio = false}));
        video().connect([this](std::shared_ptr<VideoStream> s) { stream = std::move(s); });
        // Pumping is what moves the video side on; the stream is expected after this one.
        pumpVideo();
        ASSERT_TRUE(stream);
        // Both callbacks write to the fixture, which is why TearDown drops the stream while the
        // fixture is still whole.
        stream->onNotice([this](VideoNotice n, int g) { heard.push_back({noticeName(n), g}); });
        stream->onMeta([this](const VideoMeta& m, int g) {
            meta = m;
            heard.push_back({"meta", g});
        });
    }
    void TearDown() override {
        // The order matters: first the stream, then the video behind it, then the server they read
        // from.
        stream.reset();
        setVideo(nullptr);
        site.stop();
    }

    // Frames (pumps 10 ms apart) until `done`, for at most `limit`.
    bool until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first sleep, so one that already holds returns at
        // once and without a pump.
        while (!done()) {
            // Running out of time is reported as false; it is for the caller to assert.
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(10ms);
            pumpVideo();
        }
        return true;
    }
    bool heardOf(const std::string& what, int generation) const {
        for (const Heard& h : heard)
            if (h.what == what && h.generation == generation) return true;
        return false;
    }
    bool hears(const std::string& what) {
        // Waits on the generation current at the call. A notice of that name heard earlier in the
        // same generation satisfies it at once, so a test that waits for a repeated name clears
        // heard first.
        const int g = stream->generation();
        return until([&] { return heardOf(what, g); });
    }
    // The names heard for one generation, in order; a wait for the cache on a
    // busy machine (BufferEmpty, then BufferFull) is left out.
    std::vector<std::string> of(int generation) const {
        std::vector<std::string> names;
        // Set between a BufferEmpty and the BufferFull that answers it. Started, BufferFull,
        // BufferEmpty, BufferFull thus comes out as Started, BufferFull, while a BufferFull with
        // no BufferEmpty before it is kept.
        bool waiting = false;
        for (const Heard& h : heard) {
            if (h.generation != generation) continue;
            if (h.what == "BufferEmpty") {
                waiting = true;
            } else if (waiting && h.what == "BufferFull") {
                waiting = false;
            } else {
                names.push_back(h.what);
            }
        }
        return names;
    }
    std::string url(const std::string& path) const { return site.root() + path; }

    fakesite::FakeSite site;
    std::shared_ptr<VideoStream> stream;
    std::vector<Heard> heard;
    VideoMeta meta;
};

TEST_F(MpvTest, OnlyWebAddressesReachMpv) {
    // This file exists and is playable, so an address for it that slipped through would really
    // start.
    const std::string local = (dir() / "clip.webm").string();
    // Other schemes, a bare path, protocols that mpv itself understands, and web addresses that
    // are malformed: one slash, no host, a space.
    const std::string refused[] = {
        "file://" + local, local, "ftp://127.0.0.1/clip.webm", "av://lavfi:testsrc2", "archive://" + local,
        "edl://" + local,  "javascript:alert(1)", "http:/127.0.0.1/clip.webm", "https://", "http://127.0.0.1/a b",
        "",
    };
    TraceCapture trace;
    for (const std::string& address : refused) {
        heard.clear();
        stream->play(address);
        const int g = stream->generation();
        // One pump has to be enough, as a refusal waits for no network.
        pumpVideo();
        EXPECT_EQ(of(g), std::vector<std::string>{"NotFound"}) << address;
        EXPECT_TRUE(trace.contains("[video] refused " + address)) << address;
    }
    // Nothing of them plays, not even the local clip.
    std::this_thread::sleep_for(500ms);
    pumpVideo();
    for (const Heard& h : heard) EXPECT_NE(h.what, "Started");
    EXPECT_EQ(stream->picture(), nullptr);
    // The server saw no request, not even for the ftp or one-slash address of its own clip.
    EXPECT_EQ(site.count("/clip.webm"), 0u);
}

TEST_F(MpvTest, AClipPlaysToItsEndWithItsNoticesInOrder) {
    stream->play(url("/clip.webm"));
    const int g = stream->generation();
    bool pictured = false;
    // The picture is looked at after every pump while the clip runs, and the first coloured one
    // settles the matter.
    ASSERT_TRUE(until([&] {
        if (auto p = stream->picture(); p && !pictured) {
            // Some pixel of the middle row is coloured.
            cairo_surface_flush(p->surface());
            // The stride is in bytes, so the row is found on the byte pointer and then read as
            // 32-bit pixels.
            const auto* row = cairo_image_surface_get_data(p->surface()) +
                              (p->height() / 2) * cairo_image_surface_get_stride(p->surface());
            for (int x = 0; x < p->width() && !pictured; ++x)
                pictured = test::colourful(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
        return heardOf("Stopped", g);
    }));
    EXPECT_TRUE(pictured);
    EXPECT_EQ(of(g), (std::vector<std::string>{"Started", "meta", "BufferFull", "Stopped"}));
    EXPECT_NEAR(meta.duration, 1.5, 0.1);
    EXPECT_EQ(meta.width, 320);
    EXPECT_EQ(meta.height, 180);
    // The time remains readable after the end, close to the clip's length.
    EXPECT_GT(stream->time(), 1.2);
    EXPECT_GT(site.count("/clip.webm"), 0u);
}

TEST_F(MpvTest, PauseSeekAndPlayingAgainAfterTheEnd) {
    stream->play(url("/clip.webm"));
    ASSERT_TRUE(hears("BufferFull"));
    stream->pause();
    ASSERT_TRUE(hears("Paused"));
    stream->seek(1.2);  // paused: the picture moves, the playing waits
    ASSERT_TRUE(hears("SeekCompleted"));
    // Had the seek set the clip going again, these 300 ms would carry the time beyond the 0.1
    // allowed below.
    std::this_thread::sleep_for(300ms);
    pumpVideo();
    EXPECT_NEAR(stream->time(), 1.2, 0.1);
    const int g = stream->generation();
    // The seek brings a BufferFull of its own, with no BufferEmpty before it, so of() keeps it.
    EXPECT_EQ(of(g), (std::vector<std::string>{"Started", "meta", "BufferFull", "Paused", "SeekStarted",
                                               "SeekCompleted", "BufferFull"}));
    stream->resume();
    ASSERT_TRUE(hears("Unpaused"));
    ASSERT_TRUE(hears("Stopped"));
    // SeekCompleted and Unpaused were both heard above; left in place they would end the next
    // waits at once.
    heard.clear();
    // The end keeps the playing open: back to the start and on again, no second pause told.
    stream->seek(0);
    ASSERT_TRUE(hears("SeekCompleted"));
    stream->resume();
    ASSERT_TRUE(hears("Unpaused"));
    ASSERT_TRUE(until([&] { return stream->time() > 0.3; }));
    EXPECT_EQ(of(g), (std::vector<std::string>{"SeekStarted", "SeekCompleted", "BufferFull", "Unpaused"}));
    heard.clear();
    // A negative time is refused with this one notice, and no SeekStarted comes before it.
    stream->seek(-1);
    pumpVideo();
    EXPECT_EQ(of(g), std::vector<std::string>{"SeekInvalidTime"});
}

TEST_F(MpvTest, ReplacedAndClosedPlayingsKeepTheirOwnGenerations) {
    stream->play(url("/clip.webm"));
    // Read before the next play, after which generation() answers for the new playing.
    const int first = stream->generation();
    ASSERT_TRUE(hears("BufferFull"));
    stream->play(url("/other.webm"));
    const int second = stream->generation();
    ASSERT_TRUE(hears("Stopped"));
    EXPECT_EQ(of(second), (std::vector<std::string>{"Started", "meta", "BufferFull", "Stopped"}));
    EXPECT_EQ(of(first), (std::vector<std::string>{"Started", "meta", "BufferFull"}));  // never its end
    EXPECT_GT(site.count("/other.webm"), 0u);

    stream->close();
    const int closed = stream->generation();
    // Closing opens a generation of its own, so anything still arriving from the last playing
    // would carry an older number.
    EXPECT_GT(closed, second);
    std::this_thread::sleep_for(300ms);
    pumpVideo();
    // The wait above gives late notices a chance to come; none may be filed under the closed
    // generation.
    EXPECT_TRUE(of(closed).empty());
    EXPECT_EQ(stream->picture(), nullptr);
    EXPECT_EQ(stream->time(), 0);

    stream->play(url("/missing.webm"));  // 404
    // The same notice as for a refused address, but it depends on the server's answer and so needs
    // the longer wait.
    EXPECT_TRUE(hears("NotFound"));

    // Replaced at once, before it could start: only the second plays and ends.
    stream->play(url("/clip.webm"));
    const int skipped = stream->generation();
    stream->play(url("/other.webm"));
    ASSERT_TRUE(hears("Stopped"));
    // How far the first playing gets depends on timing, so any of its opening notices may be
    // there, but neither an end nor a NotFound.
    for (const std::string& name : of(skipped))
        EXPECT_TRUE(name == "Started" || name == "meta" || name == "BufferFull") << name;
    EXPECT_EQ(of(stream->generation()), (std::vector<std::string>{"Started", "meta", "BufferFull", "Stopped"}));
}

}  // namespace
}  // namespace rt
