// Opt-in (HOSPITAL_VIDEO_SCENARIO=1): the cartoon player plays a short clip
// made at this moment by libmpv's encoder from a synthetic source, served by
// the fake site on loopback, in real time at 24 frames a second, once on the
// video plane and once in the plain video view. It checks the player's
// notices in order, its end of episode, and the picture under the control bar
// in a screenshot of each run. Exit 77 (skipped) when not asked for, or
// where libmpv or its encoder is missing.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fake_site.h"
#include "game/ui/movie/VPlayerAndroid.h"
#include "runtime/app/stage_host.h"
#include "runtime/base/trace.h"
#include "runtime/display/shape.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/render/surface.h"
#include "runtime/video/mpv_video.h"
#include "test_clip.h"

namespace {

constexpr int kSkip = 77;
constexpr int kFps = 24;
constexpr int kMaxFrames = kFps * 15;

int fail(const std::string& why) {
    std::fprintf(stderr, "scenario_video: %s\n", why.c_str());
    return 1;
}


std::shared_ptr<rt::Shape> box(std::uint32_t colour, const rt::Rect& r) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    shape->graphics().endFill();
    return shape;
}

// A plain skin of the player's shape: a frame round the picture's rectangle
// (open where the picture shows, as over a plane), and a control bar whose
// strip lies over the picture's lower edge.
constexpr std::uint32_t kFrame = 0x2b2640, kBar = 0x3a3550;
constexpr rt::Rect kBarStrip{44, 730, 1280, 60};

std::shared_ptr<rt::MovieClip> makeSkin() {
    using P = hospital::ui::movie::VPlayerAndroid;
    const double right = P::VIDEO_X + P::VIDEO_W, bottom = P::VIDEO_Y + P::VIDEO_H;
    auto skin = std::make_shared<rt::MovieClip>();
    auto frame = std::make_shared<rt::Sprite>();
    frame->setName("vpBg");
    frame->addChild(box(kFrame, {0, 0, 1368, P::VIDEO_Y}));
    frame->addChild(box(kFrame, {0, bottom, 1368, 957 - bottom}));
    frame->addChild(box(kFrame, {0, P::VIDEO_Y, P::VIDEO_X, P::VIDEO_H}));
    frame->addChild(box(kFrame, {right, P::VIDEO_Y, 1368 - right, P::VIDEO_H}));
    skin->addChild(frame);
    auto bar = std::make_shared<rt::MovieClip>();
    bar->setName("ctrlBar");
    bar->addChild(box(kBar, kBarStrip));
    skin->addChild(bar);
    return skin;
}

std::uint32_t rgbAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

// Counts the clearly coloured pixels of a grid over the rectangle.
int colouredSamples(cairo_surface_t* s, const rt::Rect& r) {
    int n = 0;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j)
            n += rt::test::colourful(rgbAt(s, int(r.x + r.width * i / 10), int(r.y + r.height * j / 10)));
    return n;
}

// One run of the player on the plane or in the plain view; "" when it went as it should.
std::string run(bool plane, const std::string& url, const std::filesystem::path& out) {
    using hospital::ui::movie::VPlayer;
    using hospital::ui::movie::VPlayerAndroid;
    rt::setVideo(rt::makeMpvVideo({.plane = plane, .audio = false}));
    auto stage = std::make_shared<rt::Stage>(1920, 1080, kFps);
    rt::StageHost host(stage, std::make_unique<rt::CairoRenderer>());
    auto skin = makeSkin();
    stage->addChild(skin);
    std::vector<std::string> lines;
    rt::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    bool complete = false;
    std::string why;
    {
        VPlayerAndroid player(skin);
        player.addEventListener(VPlayer::COMPLETE, [&](rt::Event&) { complete = true; });
        player.layout(1);
        if (player.usesPlane() != plane) why = "the player chose the wrong surface";
        player.playVideo(url);
        rt::SurfacePtr target = rt::makeSurface(1920, 1080);
        bool shot = false;
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kMaxFrames && !complete && why.empty(); ++frame) {
            host.frame();
            host.render(target.get());
            // A second in: the picture shows in the player's rectangle, under the bar.
            if (!shot && frame >= kFps && player.status == VPlayerAndroid::STATUS_PLAYING) {
                shot = true;
                rt::savePng(target.get(), out.string());
                if (colouredSamples(target.get(), player.videoRect) < 20)
                    why = "no picture in the player's rectangle (" + out.string() + ")";
                else if (rgbAt(target.get(), 600, int(kBarStrip.y + 30)) != kBar)
                    why = "the control bar is not over the picture (" + out.string() + ")";
            }
            next += std::chrono::milliseconds(1000 / kFps);
            std::this_thread::sleep_until(next);
        }
        if (why.empty() && !shot) why = "the episode never played";
        if (why.empty() && !complete) why = "the episode never ended";
    }
    rt::setTraceSink(nullptr);
    stage->removeChildren();
    rt::pumpVideo();
    rt::setVideo(nullptr);
    // The stream's notices as the player traced them, in order.
    const std::vector<std::string> expected = {"NetStatus Started", "NetStatus BufferFull", "NetStatus Stopped"};
    std::size_t at = 0;
    for (const std::string& line : lines) {
        if (line.find("[video]") != std::string::npos) std::fprintf(stderr, "%s\n", line.c_str());
        if (at < expected.size() && line.find(expected[at]) != std::string::npos) ++at;
    }
    if (why.empty() && at < expected.size()) why = "missing or out of order: " + expected[at];
    return why;
}

}  // namespace

int main() {
    const char* asked = std::getenv("HOSPITAL_VIDEO_SCENARIO");
    if (!asked || std::string(asked) != "1") {
        std::printf("scenario_video: skipped (opt-in: HOSPITAL_VIDEO_SCENARIO=1)\n");
        return kSkip;
    }
    if (!rt::mpvVideoBuilt()) {
        std::printf("scenario_video: skipped (built without libmpv)\n");
        return kSkip;
    }
    const std::filesystem::path dir = SCENARIO_OUT;
    std::filesystem::create_directories(dir);
    const std::string clipPath = (dir / "clip.webm").string();
    if (std::string why = rt::test::makeTestClip(clipPath, 3, 640, 360); !why.empty()) {
        std::printf("scenario_video: skipped (no clip: %s)\n", why.c_str());
        return kSkip;
    }
    std::ifstream in(clipPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fakesite::FakeSite site;
    site.file("/cartoons/1.webm", bytes.str(), "video/webm");
    if (!site.start()) return fail("the fake site cannot listen");
    int failed = 0;
    for (bool plane : {true, false}) {
        const auto shot = dir / (plane ? "plane.png" : "view.png");
        if (std::string why = run(plane, site.root() + "/cartoons/1.webm", shot); !why.empty()) {
            fail(std::string(plane ? "on the plane: " : "in the plain view: ") + why);
            ++failed;
        } else {
            std::printf("scenario_video: %s played to its end (%s)\n", plane ? "the plane" : "the plain view",
                        shot.string().c_str());
        }
    }
    return failed ? 1 : 0;
}
