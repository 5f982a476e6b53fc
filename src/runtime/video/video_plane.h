#pragma once
// Where a stream's pictures show. The video plane lies beneath the whole
// display tree in a viewport of stage pixels (the renderer draws it as its
// underlay, so the tree, a control bar say, stays on top); a VideoView is a
// plain node of the tree for devices without a plane. Both show the latest
// picture of their stream fitted into their rectangle, centred, with black
// bars where the ratios differ, and black before the first picture.
#include <cstdint>
#include <memory>

#include "runtime/base/geom.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"
#include "runtime/render/underlay.h"
#include "runtime/video/video_stream.h"

namespace rt {

// The largest rectangle of the picture's ratio inside box, centred (empty
// for a picture or box without area).
Rect letterbox(double pictureWidth, double pictureHeight, const Rect& box);

namespace detail {
// What follows a stream's pictures; pumpVideo() refreshes every one alive.
class PictureSink {
public:
    PictureSink();
    virtual ~PictureSink();
    PictureSink(const PictureSink&) = delete;
    PictureSink& operator=(const PictureSink&) = delete;
    virtual void refreshPicture() = 0;
};
void refreshPictureSinks();
}  // namespace detail

class VideoPlane final : public Underlay, private detail::PictureSink {
public:
    // Stage pixels; one that is not finite shows nothing.
    void setViewport(Rect viewport);
    Rect viewport() const { return viewport_; }
    void show(std::shared_ptr<VideoStream> stream);
    std::shared_ptr<VideoStream> stream() const { return stream_.lock(); }

    Rect area() const override { return viewport_; }
    std::uint64_t revision() const override { return revision_; }
    void paint(cairo_t* cr) const override;

private:
    void refreshPicture() override;

    Rect viewport_{};
    std::weak_ptr<VideoStream> stream_;
    std::shared_ptr<BitmapData> picture_;
    std::uint64_t seen_ = 0;
    std::uint64_t revision_ = 1;
};

class VideoView final : public Sprite, private detail::PictureSink {
public:
    // The view's rectangle in its own coordinates: (0, 0, width, height).
    VideoView(double width, double height);
    void attachStream(std::shared_ptr<VideoStream> stream);
    std::shared_ptr<VideoStream> stream() const { return stream_.lock(); }
    const std::shared_ptr<Bitmap>& pictureNode() const { return bitmap_; }

private:
    void refreshPicture() override;

    double width_, height_;
    std::shared_ptr<Bitmap> bitmap_;
    std::weak_ptr<VideoStream> stream_;
    std::uint64_t seen_ = 0;
};

}  // namespace rt
