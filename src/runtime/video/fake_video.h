#pragma once
// A scripted video system for tests: it offers a plane or not, connects every
// stream at the next pumpVideo(), records what its streams are told, and lets
// the test raise notices and metadata for the present generation (or an older
// one), set the playing's time and hand it pictures.
#include <memory>
#include <string>
#include <vector>

#include "runtime/video/video_plane.h"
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
    std::shared_ptr<BitmapData> picture() const override { return picture_; }
    std::uint64_t pictureRevision() const override { return pictureRevision_; }

    // A notice or metadata of the present generation, or of `generation` when given.
    void notify(VideoNotice notice, int generation = 0);
    void meta(VideoMeta meta, int generation = 0);
    void setTime(double seconds) { time_ = seconds; }
    // A new picture (the same one again counts as new pixels in it).
    void setPicture(std::shared_ptr<BitmapData> picture);

    std::vector<std::string> calls;  // "play URL", "pause", "resume", "seek S", "close"

private:
    double time_ = 0;
    std::shared_ptr<BitmapData> picture_;
    std::uint64_t pictureRevision_ = 0;
};

class FakeVideoSystem final : public VideoSystem {
public:
    explicit FakeVideoSystem(bool plane = false) : plane_(plane ? std::make_shared<VideoPlane>() : nullptr) {}
    bool hasPlane() const override { return plane_ != nullptr; }
    void setPlaneViewport(Rect viewport) override;
    void showOnPlane(std::shared_ptr<VideoStream> stream) override;
    void connect(std::function<void(std::shared_ptr<VideoStream>)> ready) override;
    std::shared_ptr<const Underlay> underlay() const override { return plane_; }

    std::vector<std::shared_ptr<ScriptedVideoStream>> streams;  // in the order made
    std::vector<Rect> viewports;
    // The plane (null when none is offered).
    const std::shared_ptr<VideoPlane>& plane() const { return plane_; }

private:
    std::shared_ptr<VideoPlane> plane_;
};

}  // namespace rt
