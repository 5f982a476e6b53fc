/*
 * Runs one mpv player per stream and turns what it reports into queued notices and Cairo pictures.
 * play() files the playlist entry mpv hands back under the new generation; poll() later drains
 * mpv's events, finds the generation of the entry that started, and posts under it. Pictures take
 * a second path: mpv's callback merely raises an atomic flag, and poll() renders after the events
 * are handled, so a frame is judged against the entry now playing. The system polls its streams
 * through weak pointers, so a stream lives as long as someone outside holds it.
 */
#include "runtime/video/mpv_video.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/net/url.h"
#include "runtime/video/video_plane.h"

namespace rt {
namespace {

// Pictures are decoded at the video's own size, at most this large.
constexpr int kMaxPictureWidth = 1920, kMaxPictureHeight = 1080;

// Property observations, told apart by their reply number.
enum Observed : std::uint64_t { kPause = 1, kPausedForCache, kEofReached, kTimePos, kDuration };

// What mpv is told before it starts: nothing of the user's or the system's
// configuration, no scripts, no files found beside the video, network
// sources only (ffmpeg too, for redirects and playlists), and a player that
// stays open at the end so that it can seek back.
const char* const kOptions[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"input-ipc-server", ""},
    {"terminal", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"use-filedir-conf", "no"},
    {"sub-auto", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
    {"access-references", "no"},
    {"ordered-chapters", "no"},
    {"load-unsafe-playlists", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=[http,https,tcp,tls]"},
    {"stream-lavf-o", "protocol_whitelist=[http,https,tcp,tls]"},
    {"tls-verify", "yes"},
    {"network-timeout", "30"},
    {"idle", "yes"},
    {"keep-open", "yes"},
    {"vo", "libmpv"},
    {"hwdec", "no"},
    {"sid", "no"},
    {"osd-level", "0"},
    {"cache", "yes"},
    {"cache-pause-wait", "0.1"},
};

// An unavailable property arrives with another format and no value to read, so the format is
// tested before the data is touched; unavailable counts as false.
bool flagOf(const mpv_event_property& p) { return p.format == MPV_FORMAT_FLAG && *static_cast<int*>(p.data) != 0; }

double doubleOf(const mpv_event_property& p) {
    // Unavailable, infinite, NaN and negative values all become 0, so callers can take 0 as
    // unknown.
    if (p.format != MPV_FORMAT_DOUBLE) return 0;
    const double v = *static_cast<double*>(p.data);
    return std::isfinite(v) && v > 0 ? v : 0;
}

// Two numbers must be kept apart: generation() is the playing last asked for, current_ the one mpv
// has actually started. They differ while a load is under way, and pictures and time are given out
// only when they agree.
class MpvStream final : public VideoStream {
public:
    // The render context has to go before the player it was made from. Both pointers may still be
    // null here, because a stream whose start() failed is destroyed the same way.
    ~MpvStream() override {
        if (render_) mpv_render_context_free(render_);  // no update callback after this
        if (mpv_) mpv_terminate_destroy(mpv_);
    }

    // A player with the settings' options; null (traced) when mpv refuses.
    static std::shared_ptr<MpvStream> open(const MpvSettings& settings) {
        // The constructor is private, which rules out make_shared. On failure the pointer's
        // release lets the destructor free whatever start() had already made.
        auto stream = std::shared_ptr<MpvStream>(new MpvStream());
        if (!stream->start(settings)) return nullptr;
        return stream;
    }

    void play(const std::string& url) override {
        const int generation = nextGeneration();
        dropPicture();
        time_ = 0;
        if (!isWebUrl(url)) {
            trace("[video] refused " + url);
            // Even a refused address replaces the previous playing, so mpv must be stopped or the
            // old video would play on unseen.
            command({"stop"});
            post(VideoNotice::NotFound, generation);
            return;
        }
        // Setting paused_ here as well keeps the reset silent: when a paused stream plays a new
        // address, mpv reports pause=no, changed() finds it equal to paused_, and no Unpaused is
        // posted.
        wantPause_ = paused_ = false;
        mpv_set_property_string(mpv_, "pause", "no");
        const char* args[] = {"loadfile", url.c_str(), "replace", nullptr};
        mpv_node result{};
        // This form of the command returns a result, which holds the id of the new playlist entry.
        // The start and end events carry the same id, and that is the sole link from them back to
        // this generation.
        const int err = mpv_command_ret(mpv_, args, &result);
        if (err < 0) {
            trace(std::string("[video] cannot load ") + url + ": " + mpv_error_string(err));
            post(VideoNotice::NotFound, generation);
            return;
        }
        if (result.format == MPV_FORMAT_NODE_MAP) {
            for (int i = 0; i < result.u.list->num; ++i)
                if (std::string(result.u.list->keys[i]) == "playlist_entry_id" &&
                    result.u.list->values[i].format == MPV_FORMAT_INT64)
                    entries_[result.u.list->values[i].u.int64] = generation;
        }
        // The result's memory belongs to the caller once the command has succeeded.
        mpv_free_node_contents(&result);
    }

    void pause() override {
        // No notice is posted here. The wish is noted, and changed() posts Paused once mpv reports
        // the new state; a pause while already paused therefore tells nothing.
        wantPause_ = true;
        mpv_set_property_string(mpv_, "pause", "yes");
    }

    void resume() override {
        wantPause_ = false;
        mpv_set_property_string(mpv_, "pause", "no");
    }

    void seek(double seconds) override {
        // NaN, infinity and negative times are answered without troubling mpv; 0 is a valid
        // target.
        if (!std::isfinite(seconds) || seconds < 0) {
            post(VideoNotice::SeekInvalidTime, generation());
            return;
        }
        const std::string to = std::to_string(seconds);
        // Failure here means mpv refused the command outright. An accepted seek is told later, as
        // SeekStarted and SeekCompleted, when its events are polled.
        if (!command({"seek", to.c_str(), "absolute"})) post(VideoNotice::SeekFailed, generation());
    }

    void close() override {
        // With a new generation and no new entry, current_ can no longer match, so time() gives 0
        // and late frames of the old entry are not rendered.
        nextGeneration();
        dropPicture();
        time_ = 0;
        command({"stop"});
    }

    // After play() raises the generation from 2 to 3, mpv may still report positions of entry 2;
    // the result stays 0 until the start event sets current_ to 3.
    double time() const override { return current_ != 0 && current_ == generation() ? time_ : 0; }
    std::shared_ptr<BitmapData> picture() const override { return picture_; }
    std::uint64_t pictureRevision() const override { return pictureRevision_; }

    void poll() {
        while (mpv_) {
            // A timeout of 0 makes this return at once, with MPV_EVENT_NONE when the queue is
            // empty. The event is valid only until the next wait, so it is handled before looping.
            mpv_event* event = mpv_wait_event(mpv_, 0);
            if (event->event_id == MPV_EVENT_NONE) break;
            handle(*event);
        }
        // The flag is cleared before mpv is asked, so a callback arriving during the rendering
        // sets it again and is seen at the next poll. The update call then says whether there
        // really is a new frame.
        if (render_ && frameWaiting_.exchange(false) &&
            (mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME))
            renderPicture();
    }

private:
    MpvStream() = default;

    bool start(const MpvSettings& settings) {
        mpv_ = mpv_create();
        if (!mpv_) {
            trace("[video] mpv cannot be made");
            return false;
        }
        // Options go in before mpv_initialize(), since several of them have no effect afterwards.
        // One that mpv does not know is traced and the start goes on.
        for (const auto& option : kOptions) setOption(option[0], option[1]);
        if (!settings.audio) setOption("ao", "null");
        if (int err = mpv_initialize(mpv_); err < 0) {
            trace(std::string("[video] mpv cannot start: ") + mpv_error_string(err));
            return false;
        }
        mpv_request_log_messages(mpv_, "warn");
        // Observing also brings a first event with the present value, so changed() must cope with
        // reports made before anything has played.
        mpv_observe_property(mpv_, kPause, "pause", MPV_FORMAT_FLAG);
        mpv_observe_property(mpv_, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
        mpv_observe_property(mpv_, kEofReached, "eof-reached", MPV_FORMAT_FLAG);
        mpv_observe_property(mpv_, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_observe_property(mpv_, kDuration, "duration", MPV_FORMAT_DOUBLE);
        char api[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        // The libmpv output draws through this context, so it is made before the first file can be
        // loaded. If that fails the whole stream fails, rather than playing sound without
        // pictures.
        if (int err = mpv_render_context_create(&render_, mpv_, params); err < 0) {
            trace(std::string("[video] mpv cannot decode pictures: ") + mpv_error_string(err));
            render_ = nullptr;
            return false;
        }
        // mpv may call this from a thread of its own and forbids calls into its API from there,
        // hence nothing but the atomic flag. The raw pointer stays valid because the destructor
        // frees the context first.
        mpv_render_context_set_update_callback(
            render_, [](void* self) { static_cast<MpvStream*>(self)->frameWaiting_ = true; }, this);
        return true;
    }

    void setOption(const char* name, const char* value) {
        if (int err = mpv_set_option_string(mpv_, name, value); err < 0)
            trace(std::string("[video] mpv option ") + name + ": " + mpv_error_string(err));
    }

    // mpv reads the arguments up to a null pointer, which is added here. The strings need to live
    // only for the duration of the call.
    bool command(std::vector<const char*> args) {
        args.push_back(nullptr);
        return mpv_command(mpv_, args.data()) >= 0;
    }

    // The generation the playing entry belongs to (0: an entry of none).
    int generationOf(std::int64_t entry) const {
        auto it = entries_.find(entry);
        return it == entries_.end() ? 0 : it->second;
    }

    void handle(const mpv_event& event) {
        switch (event.event_id) {
            case MPV_EVENT_START_FILE: {
                const auto* start = static_cast<const mpv_event_start_file*>(event.data);
                // With entries 7 for generation 2 and 8 for generation 3, the start of 8 makes
                // current_ 3 and discards 7. Entry 8 itself stays in the map, since its end event
                // looks it up again.
                current_ = generationOf(start->playlist_entry_id);
                // Entries replaced before they started never will (ids only grow).
                entries_.erase(entries_.begin(), entries_.lower_bound(start->playlist_entry_id));
                restarted_ = seeking_ = eofPosted_ = waiting_ = false;
                time_ = 0;
                break;
            }
            case MPV_EVENT_FILE_LOADED:
                if (current_) post(VideoNotice::Started, current_);
                break;
            case MPV_EVENT_PLAYBACK_RESTART:
                if (!current_) break;
                // mpv sends this event both when a file first plays and after a seek. The first
                // one for an entry brings the metadata and the first BufferFull; later ones matter
                // only if a seek was announced.
                if (!restarted_) {
                    restarted_ = true;
                    postMeta(meta(), current_);
                    post(VideoNotice::BufferFull, current_);
                } else if (seeking_) {
                    seeking_ = false;
                    post(VideoNotice::SeekCompleted, current_);
                    post(VideoNotice::BufferFull, current_);
                }
                break;
            case MPV_EVENT_SEEK:
                // A seek before the first restart belongs to the start-up and is not told;
                // otherwise the restart that begins playback would leave a SeekStarted without its
                // completion.
                if (!current_ || !restarted_) break;
                seeking_ = true;
                post(VideoNotice::SeekStarted, current_);
                break;
            case MPV_EVENT_END_FILE: {
                const auto* end = static_cast<const mpv_event_end_file*>(event.data);
                const int generation = generationOf(end->playlist_entry_id);
                entries_.erase(end->playlist_entry_id);
                // Events that follow, until the next start, then belong to no playing and post
                // nothing under current_.
                if (generation == current_) current_ = 0;
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    trace(std::string("[video] cannot play: ") + mpv_error_string(end->error));
                    if (generation) post(VideoNotice::NotFound, generation);
                } else if (end->reason == MPV_END_FILE_REASON_EOF && generation && !eofPosted_) {
                    post(VideoNotice::Stopped, generation);
                }
                break;
            }
            case MPV_EVENT_PROPERTY_CHANGE:
                changed(event.reply_userdata, *static_cast<const mpv_event_property*>(event.data));
                break;
            case MPV_EVENT_LOG_MESSAGE: {
                const auto* m = static_cast<const mpv_event_log_message*>(event.data);
                std::string text = m->text;
                while (!text.empty() && text.back() == '\n') text.pop_back();
                trace(std::string("[video] mpv ") + m->prefix + ": " + text);
                break;
            }
            default:
                break;
        }
    }

    void changed(std::uint64_t which, const mpv_event_property& p) {
        switch (which) {
            case kPause: {
                // Only the pauses and resumptions asked for are told: the
                // pause mpv makes itself at the end is told as the end.
                const bool now = flagOf(p);
                // After pause(), a report of true differs from paused_ and equals wantPause_, so
                // Paused is posted. When mpv pauses itself at the end, wantPause_ is still false:
                // paused_ is updated but nothing is told.
                if (now == paused_) break;
                paused_ = now;
                if (now == wantPause_) post(now ? VideoNotice::Paused : VideoNotice::Unpaused, generation());
                break;
            }
            case kPausedForCache: {
                const bool waiting = flagOf(p);
                if (waiting == waiting_) break;
                // The state is kept even before the first restart, but told only after it, because
                // that restart posts the first BufferFull itself.
                waiting_ = waiting;
                if (current_ && restarted_)
                    post(waiting ? VideoNotice::BufferEmpty : VideoNotice::BufferFull, current_);
                break;
            }
            case kEofReached:
                if (!flagOf(p)) {
                    // Leaving the end, as by seeking back, rearms the notice so that reaching the
                    // end again is told again.
                    eofPosted_ = false;
                } else if (current_ && !eofPosted_) {
                    eofPosted_ = true;
                    post(VideoNotice::Stopped, current_);
                }
                break;
            case kTimePos:
                time_ = doubleOf(p);
                break;
            case kDuration:
                // A duration learnt after the start is told again.
                if (current_ && restarted_ && doubleOf(p) > 0 && doubleOf(p) != duration_) postMeta(meta(), current_);
                break;
            default:
                break;
        }
    }

    // Reading the metadata also records its duration in duration_, which changed() compares
    // against. Values mpv cannot give stay 0.
    VideoMeta meta() {
        VideoMeta m;
        double d = 0;
        if (mpv_get_property(mpv_, "duration", MPV_FORMAT_DOUBLE, &d) >= 0 && std::isfinite(d) && d > 0) m.duration = d;
        std::int64_t w = 0, h = 0;
        if (mpv_get_property(mpv_, "width", MPV_FORMAT_INT64, &w) >= 0 && w > 0) m.width = double(w);
        if (mpv_get_property(mpv_, "height", MPV_FORMAT_INT64, &h) >= 0 && h > 0) m.height = double(h);
        duration_ = m.duration;
        return m;
    }

    // The newest picture of the present playing, decoded into our own pixels.
    void renderPicture() {
        if (!current_ || current_ != generation()) return;  // a frame of a playing that is over
        std::int64_t w = 0, h = 0;
        // These are the display sizes, with the pixel ratio applied, so the picture needs no
        // further stretching; meta() reports the undistorted width and height properties instead.
        if (mpv_get_property(mpv_, "dwidth", MPV_FORMAT_INT64, &w) < 0 ||
            mpv_get_property(mpv_, "dheight", MPV_FORMAT_INT64, &h) < 0 || w <= 0 || h <= 0)
            return;
        // A 3840x2160 video gives min(1, 0.5, 0.5) and is rendered at 1920x1080; the 1.0 keeps
        // smaller ones at their own size. For a very flat video the scaled height may round to 0,
        // so each side is held to at least 1.
        const double fit = std::min({1.0, double(kMaxPictureWidth) / double(w), double(kMaxPictureHeight) / double(h)});
        int size[2] = {std::max(1, int(std::lround(double(w) * fit))), std::max(1, int(std::lround(double(h) * fit)))};
        // While the size stays the same the one picture is overwritten in place. Its pointer then
        // says nothing about new pixels, and viewers have to go by pictureRevision_.
        if (!picture_ || picture_->width() != size[0] || picture_->height() != size[1]) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size[0], size[1]);
            if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(surface);
                return;
            }
            picture_ = std::make_shared<BitmapData>(surface);
            cairo_surface_destroy(surface);  // the picture holds its own reference
        }
        cairo_surface_t* surface = picture_->surface();
        // Cairo requires a flush before its pixels are written directly and mark_dirty after, or
        // it may go on using stale contents.
        cairo_surface_flush(surface);
        char format[] = "bgr0";  // Cairo's RGB24 in memory on a little-endian machine
        std::size_t stride = std::size_t(cairo_image_surface_get_stride(surface));
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, cairo_image_surface_get_data(surface)},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(render_, params) < 0) return;
        cairo_surface_mark_dirty(surface);
        ++pictureRevision_;
    }

    // The revision rises when a picture is taken away too, so that viewers let go of it. It is
    // never set back between playings, so an old number cannot come round again.
    void dropPicture() {
        if (!picture_) return;
        picture_.reset();
        ++pictureRevision_;
    }

    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
    std::atomic<bool> frameWaiting_{false};
    std::map<std::int64_t, int> entries_;  // playlist entry -> generation
    int current_ = 0;                      // generation of the entry mpv plays (0: none)
    bool restarted_ = false, seeking_ = false, eofPosted_ = false;
    bool waiting_ = false;  // playback waits for the cache
    // wantPause_ is what the caller last asked for, paused_ the last state known of mpv.
    bool wantPause_ = false, paused_ = false;
    double time_ = 0, duration_ = 0;
    std::shared_ptr<BitmapData> picture_;
    std::uint64_t pictureRevision_ = 0;
};

class MpvVideo final : public VideoSystem {
public:
    explicit MpvVideo(const MpvSettings& settings)
        : settings_(settings), plane_(settings.plane ? std::make_shared<VideoPlane>() : nullptr) {}

    bool hasPlane() const override { return plane_ != nullptr; }
    void setPlaneViewport(Rect viewport) override {
        if (plane_) plane_->setViewport(viewport);
    }
    void showOnPlane(std::shared_ptr<VideoStream> stream) override {
        if (plane_) plane_->show(std::move(stream));
    }
    std::shared_ptr<const Underlay> underlay() const override { return plane_; }

    void connect(std::function<void(std::shared_ptr<VideoStream>)> ready) override {
        std::shared_ptr<MpvStream> stream = MpvStream::open(settings_);
        if (!stream) return;  // traced; nothing connects
        streams_.push_back(stream);
        // The task holds the stream strongly, as streams_ does not: without it the player would be
        // destroyed before ready could receive it.
        detail::postVideoTask([stream, ready = std::move(ready)] { ready(stream); });
    }

    void poll() override {
        std::erase_if(streams_, [](const std::weak_ptr<MpvStream>& s) { return s.expired(); });
        // The locked pointer keeps the stream alive for the length of its poll.
        for (const auto& weak : streams_)
            if (auto stream = weak.lock()) stream->poll();
    }

private:
    MpvSettings settings_;
    std::shared_ptr<VideoPlane> plane_;
    std::vector<std::weak_ptr<MpvStream>> streams_;
};

}  // namespace

bool mpvVideoBuilt() { return true; }

std::unique_ptr<VideoSystem> makeMpvVideo(const MpvSettings& settings) { return std::make_unique<MpvVideo>(settings); }

}  // namespace rt
