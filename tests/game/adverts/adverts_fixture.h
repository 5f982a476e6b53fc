#pragma once
// The advert side on a stage of its own: the ad network's extension as a
// recording fake, records in memory, the native dialog as a fake, a virtual
// clock, and the device told to be Android or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/adbridge/AirGDT.h"
#include "game/controller/GDTController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/vo/GameData.h"
#include "runtime/audio/fake_audio_backend.h"
#include "runtime/base/clock.h"
#include "runtime/base/device.h"
#include "runtime/base/trace.h"
#include "runtime/display/stage.h"
#include "runtime/native/extension.h"
#include "runtime/native/native_ui.h"
#include "runtime/net/json.h"
#include "runtime/storage/records.h"
#include "runtime/tween/timer.h"

namespace hospital::test {

class AdvertsTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t FRAME_MS = 1000 / 24;

    AdvertsTest() {
        silentSound();
        saved_ = rt::device();
        rt::resetExtensions();
        rt::timers().reset();
        auto store = std::make_unique<rt::MemoryRecordStore>();
        records = store.get();
        rt::setRecords(std::move(store));
        ui = std::make_shared<rt::FakeNativeUi>();
        rt::setNativeUi(ui);
        rt::resetLeaveRequest();
        stage = std::make_shared<rt::Stage>(1920, 1080);
        vo::GameData::stage = stage;
        forget();
    }
    ~AdvertsTest() override {
        forget();
        rt::resetExtensions();
        rt::timers().reset();
        rt::setNativeUi(nullptr);
        rt::setRecords(nullptr);
        rt::resetLeaveRequest();
        vo::GameData::stage = nullptr;
        rt::device() = saved_;
    }

    // The sound controller plays on a silent fake, made before its first use.
    static void silentSound() {
        [[maybe_unused]] static bool once = [] {
            rt::setAudio(rt::FakeAudioBackend::silentLibrary());
            controller::sound::SoundCtrller::getInstance();
            return true;
        }();
    }
    // A new launch: the bridge and the policy are made again.
    static void forget() {
        controller::GDTController::resetInstance();
        adbridge::AirGDT::resetInstance();
    }
    static void android(bool on) { rt::device().manufacturer = on ? "Android Linux" : "Linux"; }
    // The ad network's native side, connected from now on.
    void connect() {
        extension = std::make_shared<rt::FakeExtensionContext>(adbridge::AirGDT::EXTENSION_ID);
        rt::registerExtension(adbridge::AirGDT::EXTENSION_ID, [this] { return extension; });
    }
    // The native side reports an "ads" status; it arrives between frames.
    void status(const std::string& level, const std::string& code = "ads") {
        extension->sendStatus(code, level);
        rt::pumpExtensions();
    }
    // Frames of the stage, each `ms` long on the application clock.
    void frames(int n, std::uint32_t ms = FRAME_MS) {
        for (int i = 0; i < n; ++i) {
            clock.advance(ms);
            rt::timers().advance();
            stage->advanceFrame();
        }
    }
    // The back or home key, as the platform sends it to the stage.
    void key(const char* which) {
        rt::DataEvent press("keyDown", which);
        stage->dispatchEvent(press);
    }
    int callsOf(const std::string& command) const {
        int n = 0;
        if (extension)
            for (const auto& c : extension->calls()) n += c.command == command;
        return n;
    }
    int interstitialRequests() const {
        int n = 0;
        for (const auto& line : trace.lines()) n += line == "[controller::GDTController] 这里出插屏广告";
        return n;
    }
    static rt::Value config(const std::string& json) { return rt::Value::object(*rt::parseJsonObject(json)); }

    rt::TraceCapture trace;
    rt::clock::VirtualClock clock{1000};
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::FakeExtensionContext> extension;
    std::shared_ptr<rt::FakeNativeUi> ui;
    rt::MemoryRecordStore* records = nullptr;

private:
    rt::DeviceInfo saved_;
};

}  // namespace hospital::test
