/*
 * Holds the installed video system and the queue through which everything reaches listeners.
 * Posting only appends a task; pumpVideo() polls the system, runs the tasks and then refreshes the
 * viewers. The queue has no lock, so posting and pumping belong on one thread.
 */
#include "runtime/video/video_stream.h"

#include "runtime/video/video_plane.h"

namespace rt {
namespace {

class NoVideo final : public VideoSystem {
public:
    bool hasPlane() const override { return false; }
    void connect(std::function<void(std::shared_ptr<VideoStream>)> /*ready*/) override {}
};

std::unique_ptr<VideoSystem>& installed() {
    static std::unique_ptr<VideoSystem> system;
    return system;
}

std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> tasks;
    return tasks;
}

}  // namespace

const char* noticeName(VideoNotice notice) {
    switch (notice) {
        case VideoNotice::Connected: return "Connected";
        case VideoNotice::BufferFull: return "BufferFull";
        case VideoNotice::BufferEmpty: return "BufferEmpty";
        case VideoNotice::BufferFlush: return "BufferFlush";
        case VideoNotice::Started: return "Started";
        case VideoNotice::Stopped: return "Stopped";
        case VideoNotice::Reset: return "Reset";
        case VideoNotice::SeekStarted: return "SeekStarted";
        case VideoNotice::SeekCompleted: return "SeekCompleted";
        case VideoNotice::SeekFailed: return "SeekFailed";
        case VideoNotice::SeekInvalidTime: return "SeekInvalidTime";
        case VideoNotice::Paused: return "Paused";
        case VideoNotice::Unpaused: return "Unpaused";
        case VideoNotice::NotFound: return "NotFound";
        case VideoNotice::Other: return "Other";
    }
    return "Other";
}

void VideoStream::post(VideoNotice notice, int generation) {
    // A queued notice does not keep its stream alive; if the stream is gone by delivery, it is
    // dropped. The stream must be owned by a shared_ptr, or the weak pointer is empty and nothing
    // arrives.
    std::weak_ptr<VideoStream> weak = weak_from_this();
    detail::postVideoTask([weak, notice, generation] {
        // The listener is looked up at delivery, so one set after the post still hears it.
        if (auto stream = weak.lock(); stream && stream->noticeListener_) stream->noticeListener_(notice, generation);
    });
}

void VideoStream::postMeta(VideoMeta meta, int generation) {
    std::weak_ptr<VideoStream> weak = weak_from_this();
    detail::postVideoTask([weak, meta, generation] {
        if (auto stream = weak.lock(); stream && stream->metaListener_) stream->metaListener_(meta, generation);
    });
}

VideoSystem& video() {
    // Installing null therefore brings back the system that never connects, at the next use.
    if (!installed()) installed() = std::make_unique<NoVideo>();
    return *installed();
}

void setVideo(std::unique_ptr<VideoSystem> system) { installed() = std::move(system); }

void pumpVideo() {
    // Polling comes first so that notices it raises go out in this same call.
    video().poll();
    if (!queue().empty()) {  // the usual frame: nothing to deliver, nothing allocated
        // Tasks posted while delivering wait for the next frame.
        std::deque<std::function<void()>> now;
        // Running from a separate queue also matters because a task may post, and appending to a
        // deque invalidates the iterators of a loop over it.
        now.swap(queue());
        for (auto& task : now) task();
    }
    // Refreshing last lets a stream attached by one of the tasks show its picture in this frame.
    detail::refreshPictureSinks();
}

namespace detail {
void postVideoTask(std::function<void()> task) { queue().push_back(std::move(task)); }
}  // namespace detail

}  // namespace rt
