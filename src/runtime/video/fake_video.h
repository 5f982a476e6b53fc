#pragma once
// A scripted video system for tests: it offers a plane or not, connects every
// stream at the next pumpVideo(), records what its streams are told, and lets
// the test raise notices and metadata for the present generation (or an older
// one) and set the playing's time.
#include <memory>
#include <string>
#include <vector>

#include "runtime/video/video_stream.h"

namespace rt {

class ScriptedVideoStream final : public VideoStream {
public:
    void play(const std::string& url) override;
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void seek(double seconds) override;
    void close() override;
    double time() const override { return time_; }

    // A notice or metadata of the present generation, or of `generation` when given.
    void notify(VideoNotice notice, int generation = 0);
    void meta(VideoMeta meta, int generation = 0);
    void setTime(double seconds) { time_ = seconds; }

    std::vector<std::string> calls;  // "play URL", "pause", "resume", "seek S", "close"

private:
    double time_ = 0;
};

class FakeVideoSystem final : public VideoSystem {
public:
    explicit FakeVideoSystem(bool plane = false) : plane_(plane) {}
    bool hasPlane() const override { return plane_; }
    void setPlaneViewport(Rect viewport) override { viewports.push_back(viewport); }
    void connect(std::function<void(std::shared_ptr<VideoStream>)> ready) override;

    std::vector<std::shared_ptr<ScriptedVideoStream>> streams;  // in the order made
    std::vector<Rect> viewports;

private:
    bool plane_;
};

}  // namespace rt
