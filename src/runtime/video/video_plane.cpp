/*
 * Fits stream pictures into a rectangle, either painted directly beneath the tree or placed as a
 * scaled bitmap node. Both kinds of viewer enter themselves in one list on construction, and a
 * refresh walks that list, comparing each stream's picture revision with the one last seen.
 * Viewers hold their stream weakly, so showing a stream does not keep it playing.
 */
#include "runtime/video/video_plane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/composite.h"

namespace rt {
namespace {

// The pointers are not owned; a sink's destructor removes it. Being a local static, the list
// exists by the time the first sink is constructed.
std::vector<detail::PictureSink*>& sinks() {
    static std::vector<detail::PictureSink*> all;
    return all;
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

Rect letterbox(double pictureWidth, double pictureHeight, const Rect& box) {
    // The negated comparisons also turn away NaN, which a plain <= 0 would let through.
    if (!(pictureWidth > 0) || !(pictureHeight > 0) || box.isEmpty() || !finite(box)) return {};
    // A 640x480 picture in a 1920x1080 box at the origin gets min(3, 2.25) = 2.25, hence 1440x1080
    // at x = 240, y = 0.
    const double scale = std::min(box.width / pictureWidth, box.height / pictureHeight);
    const double w = pictureWidth * scale, h = pictureHeight * scale;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

namespace detail {

PictureSink::PictureSink() { sinks().push_back(this); }

PictureSink::~PictureSink() { std::erase(sinks(), this); }

void refreshPictureSinks() {
    // A refresh makes and drops no sink, so the list holds still meanwhile.
    for (PictureSink* sink : sinks()) sink->refreshPicture();
}

}  // namespace detail

void VideoPlane::setViewport(Rect viewport) {
    // Besides hiding the plane, this keeps NaN out of the comparison below: NaN never equals
    // itself, so repeating the call would raise the revision every time.
    if (!finite(viewport) || viewport.isEmpty()) viewport = {};
    if (viewport == viewport_) return;
    viewport_ = viewport;
    ++revision_;
}

void VideoPlane::show(std::shared_ptr<VideoStream> stream) {
    stream_ = stream;
    picture_ = stream ? stream->picture() : nullptr;
    seen_ = stream ? stream->pictureRevision() : 0;
    ++revision_;
}

void VideoPlane::refreshPicture() {
    auto stream = stream_.lock();
    const std::uint64_t now = stream ? stream->pictureRevision() : 0;
    // A vanished stream counts as revision 0, which may equal seen_; the second test still gets a
    // picture left from it dropped, once.
    if (now == seen_ && (stream || !picture_)) return;
    seen_ = now;
    picture_ = stream ? stream->picture() : nullptr;
    ++revision_;
}

void VideoPlane::paint(cairo_t* cr) const {
    if (viewport_.isEmpty()) return;
    cairo_save(cr);
    cairo_rectangle(cr, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    cairo_clip(cr);
    const Rect fit = picture_ ? letterbox(picture_->width(), picture_->height(), viewport_) : Rect{};
    if (!fit.containsRect(viewport_)) {  // the bars, or no picture yet
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    if (!fit.isEmpty()) {
        const double scale = fit.width / picture_->width();
        compositeSurface(cr, picture_->surface(), Matrix{scale, 0, 0, scale, fit.x, fit.y},
                         {.clampEdges = true});
    }
    cairo_restore(cr);
}

VideoView::VideoView(double width, double height)
    : width_(width), height_(height), bitmap_(std::make_shared<Bitmap>(nullptr, true)) {
    addChild(bitmap_);
}

void VideoView::attachStream(std::shared_ptr<VideoStream> stream) {
    stream_ = stream;
    // Revisions of different streams are unrelated, so the old number and picture are cleared
    // before the new stream is compared.
    seen_ = 0;
    bitmap_->setBitmapData(nullptr);
    refreshPicture();
}

void VideoView::refreshPicture() {
    auto stream = stream_.lock();
    const std::uint64_t now = stream ? stream->pictureRevision() : 0;
    auto picture = stream ? stream->picture() : nullptr;
    if (now == seen_ && picture == bitmap_->bitmapData()) return;
    seen_ = now;
    bitmap_->setBitmapData(picture);  // the same pixels drawn anew are shown anew
    if (!picture) return;
    const Rect fit = letterbox(picture->width(), picture->height(), {0, 0, width_, height_});
    bitmap_->setPosition(fit.x, fit.y);
    // One factor serves both axes because letterbox() keeps the picture's ratio.
    bitmap_->setScale(picture->width() > 0 ? fit.width / picture->width() : 1);
}

}  // namespace rt
