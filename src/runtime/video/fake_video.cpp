/*
 * Control calls are logged as text and leave playback itself to the test, which sets time,
 * pictures and notices by hand. Notices, metadata and connections go through the shared task
 * queue, so a listener hears nothing until pumpVideo() runs.
 */
#include "runtime/video/fake_video.h"

#include <cstdio>

#include "runtime/net/url.h"

namespace rt {

void ScriptedVideoStream::play(const std::string& url) {
    // The new generation is taken first so that a refusal is posted under this playing and not the
    // one it replaces.
    int generation = nextGeneration();
    calls.push_back("play " + url);
    time_ = 0;
    if (!isWebUrl(url)) post(VideoNotice::NotFound, generation);
}

void ScriptedVideoStream::seek(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "seek %g", seconds);
    calls.emplace_back(text);
}

void ScriptedVideoStream::close() {
    calls.push_back("close");
    nextGeneration();
}

void ScriptedVideoStream::setPicture(std::shared_ptr<BitmapData> picture) {
    picture_ = std::move(picture);
    ++pictureRevision_;
}

void FakeVideoSystem::setPlaneViewport(Rect viewport) {
    viewports.push_back(viewport);
    if (plane_) plane_->setViewport(viewport);
}

void FakeVideoSystem::showOnPlane(std::shared_ptr<VideoStream> stream) {
    if (plane_) plane_->show(std::move(stream));
}

void ScriptedVideoStream::notify(VideoNotice notice, int generation) {
    // Zero means the present generation, so a test imitating a late notice passes the older,
    // non-zero number.
    post(notice, generation ? generation : this->generation());
}

void ScriptedVideoStream::meta(VideoMeta data, int generation) {
    postMeta(data, generation ? generation : this->generation());
}

void FakeVideoSystem::connect(std::function<void(std::shared_ptr<VideoStream>)> ready) {
    auto stream = std::make_shared<ScriptedVideoStream>();
    streams.push_back(stream);
    detail::postVideoTask([stream, ready = std::move(ready)] { ready(stream); });
}

}  // namespace rt
