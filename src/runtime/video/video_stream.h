#pragma once
// Video: progressive playback of an http or https address on a stream, with
// playback notices and the stream's metadata. Every notice carries the
// generation of the playing that raised it: each play() and close() starts a
// new one, so a listener can tell the notices of a closed or replaced playing
// from those of the present one. Notices and metadata are delivered between
// frames by pumpVideo(), never from inside the call that caused them.
//
// A device may offer a video plane beneath the display tree (video_plane.h);
// where it offers none, the picture goes into a plain video node of the
// display tree (video_view.h). Either shows the latest picture of the stream
// shown on it. No system is installed by default: a stream is then never
// connected.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/geom.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/underlay.h"

namespace rt {

enum class VideoNotice {
    Connected,        // the connection stands (streams may be made)
    BufferFull,       // enough is buffered to play
    BufferEmpty,
    BufferFlush,
    Started,          // a playing began
    Stopped,          // the playing reached the end of the stream
    Reset,
    SeekStarted,
    SeekCompleted,
    SeekFailed,
    SeekInvalidTime,
    Paused,
    Unpaused,
    NotFound,         // the address cannot be played
    Other,
};
const char* noticeName(VideoNotice notice);

// Metadata of a playing; 0 where the stream does not say.
struct VideoMeta {
    double duration = 0, width = 0, height = 0;
};

class VideoStream : public std::enable_shared_from_this<VideoStream> {
public:
    using NoticeListener = std::function<void(VideoNotice, int generation)>;
    using MetaListener = std::function<void(const VideoMeta&, int generation)>;

    virtual ~VideoStream() = default;

    // Plays the address as a new generation; one that is not http or https is refused with NotFound.
    virtual void play(const std::string& url) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double seconds) = 0;
    // Ends the playing; its later notices belong to a generation that is over.
    virtual void close() = 0;
    // Seconds into the playing.
    virtual double time() const = 0;
    // The latest decoded picture of the present playing (null: none yet), and
    // a number that changes with every new picture.
    virtual std::shared_ptr<BitmapData> picture() const { return nullptr; }
    virtual std::uint64_t pictureRevision() const { return 0; }

    int generation() const { return generation_; }
    void onNotice(NoticeListener listener) { noticeListener_ = std::move(listener); }
    void onMeta(MetaListener listener) { metaListener_ = std::move(listener); }

protected:
    int nextGeneration() { return ++generation_; }
    // Queued for the next pumpVideo().
    void post(VideoNotice notice, int generation);
    void postMeta(VideoMeta meta, int generation);

private:
    friend void pumpVideo();
    int generation_ = 0;
    NoticeListener noticeListener_;
    MetaListener metaListener_;
};

class VideoSystem {
public:
    virtual ~VideoSystem() = default;
    // Whether the device offers a hardware video plane beneath the display tree.
    virtual bool hasPlane() const = 0;
    // Where the plane shows the picture, in stage pixels.
    virtual void setPlaneViewport(Rect /*viewport*/) {}
    // The stream whose pictures the plane shows (null: none).
    virtual void showOnPlane(std::shared_ptr<VideoStream> /*stream*/) {}
    // Opens a stream; `ready` follows between frames, unless the system has none to give.
    virtual void connect(std::function<void(std::shared_ptr<VideoStream>)> ready) = 0;
    // What the renderer draws beneath the display tree: the plane, when the device offers one.
    virtual std::shared_ptr<const Underlay> underlay() const { return nullptr; }
    // Run by pumpVideo() before it delivers: the system's own events become notices and pictures.
    virtual void poll() {}
};

// The installed system (one that never connects when none is installed).
VideoSystem& video();
void setVideo(std::unique_ptr<VideoSystem> system);

// Polls the installed system, delivers the notices, metadata and connections
// queued before this call, in order, then brings the plane and every video
// view up to their streams' latest pictures (once per frame). Those of
// streams that are gone are dropped.
void pumpVideo();

namespace detail {
void postVideoTask(std::function<void()> task);
}

}  // namespace rt
