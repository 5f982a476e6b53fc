#pragma once
// The cartoon screens on a stage of their own: a virtual clock driving the
// frame (timers, video notices, tweens, the stage), a scripted video system
// without a plane, records in memory, silent sound, and the skin read from
// the game's skin file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/controller/MoviesController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/vo/GameData.h"
#include "runtime/assets/asset_library.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/stage.h"
#include "runtime/net/json.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/storage/records.h"
#include "runtime/tween/engine.h"
#include "runtime/tween/timer.h"
#include "runtime/video/fake_video.h"

namespace hospital::test {

inline std::string cartoonSkin() {
    return std::string(HOSPITAL_ASSETS_DIR) + "/" + controller::MoviesController::SKIN_FILE;
}

// `n` episodes; episode k plays "https://cartoons.example/LANG/k.mp4" and lasts "0k:00".
inline rt::Json episodes(int n) {
    rt::Json list = rt::Json::array();
    for (int k = 1; k <= n; ++k) {
        std::string time = (k < 10 ? "0" : "") + std::to_string(k) + ":00";
        list.push_back(
            {{"zh", {{"movie", "https://cartoons.example/zh/" + std::to_string(k) + ".mp4"}, {"time", time}}},
             {"en", {{"movie", "https://cartoons.example/en/" + std::to_string(k) + ".mp4"}, {"time", time}}}});
    }
    return list;
}

inline rt::Json setting(const std::string& status, const std::string& newVideo, rt::Json limit = 6) {
    return {{"status", status}, {"newVideo", newVideo}, {"limit", std::move(limit)}};
}

class MovieStageTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

    explicit MovieStageTest(int width = 1920, int height = 1080)
        : stage(std::make_shared<rt::Stage>(width, height)), input(*stage) {
        [[maybe_unused]] static bool sound = [] {
            rt::setAudio(std::make_unique<rt::FakeAudioBackend>());
            controller::sound::SoundCtrller::getInstance();
            return true;
        }();
        saved_ = rt::device();
        rt::device().language = "en";
        vo::GameData::lang = 1;
        vo::GameData::stage = stage;
        rt::tweens().reset();
        rt::timers().reset();
        core::Ticker::getInstance().setPaused(false);
        core::Ticker::getInstance().init(*stage, 24);
        auto store = std::make_unique<rt::MemoryRecordStore>();
        records = store.get();
        rt::setRecords(std::move(store));
        auto system = std::make_unique<rt::FakeVideoSystem>(false);
        video = system.get();
        rt::setVideo(std::move(system));
    }
    ~MovieStageTest() override {
        stage->removeChildren();
        rt::pumpVideo();
        rt::setVideo(nullptr);
        rt::tweens().reset();
        rt::timers().reset();
        rt::setRecords(nullptr);
        vo::GameData::stage = nullptr;
        rt::device() = saved_;
        controller::sound::SoundCtrller::getInstance().videoMute(false);
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(FRAME_MS);
            rt::timers().advance();
            rt::pumpVideo();
            rt::tweens().advance();
            stage->advanceFrame();
        }
    }
    // The player's stream (the first the video system made), and a notice of it delivered.
    rt::ScriptedVideoStream& stream() { return *video->streams.at(0); }
    void notify(rt::VideoNotice notice, int generation = 0) {
        stream().notify(notice, generation);
        frames();
    }
    void seconds(double s) { frames(static_cast<int>(s * 24) + 1); }
    // A press and a release at the node's point `at` (in its own coordinates).
    void tap(const rt::DisplayObject& node, rt::Point at = {0, 0}) {
        rt::Point p = node.localToGlobal(at);
        input.down(p.x, p.y);
        frames();
        input.up(p.x, p.y);
        frames();
    }
    void tapMiddle(const rt::DisplayObject& node) {
        rt::Rect box = node.getBounds(&node);
        tap(node, {box.x + box.width / 2, box.y + box.height / 2});
    }
    // The stage as drawn, written to cartoon-shots/NAME.png of the test's folder for a look by eye.
    void shot(const std::string& name) {
        std::filesystem::create_directories("cartoon-shots");
        auto picture = std::make_shared<rt::BitmapData>(stage->stageWidth(), stage->stageHeight());
        rt::CairoRenderer().render(*stage, picture->surface());
        EXPECT_TRUE(rt::savePng(picture->surface(), "cartoon-shots/" + name + ".png"));
    }
    static bool muted() { return controller::sound::SoundCtrller::getInstance().fxVolume() == 0; }

    rt::TraceCapture trace;
    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage;
    rt::InputInjector input;
    rt::MemoryRecordStore* records = nullptr;
    rt::FakeVideoSystem* video = nullptr;

private:
    rt::DeviceInfo saved_;
};

}  // namespace hospital::test
