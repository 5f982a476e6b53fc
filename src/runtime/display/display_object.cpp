/*
 * Holds a node's transform, look, mask and scroll rectangle, and derives its matrices, bounds and
 * hit tests from them on demand. Setters end in invalidate(), which stamps the node and its
 * ancestors with a new revision. Bounds are gathered by one recursive walk that carries a matrix
 * into the target space, while hit tests bring the point into the node's own space. Parent and
 * mask back-pointers are raw, so the code that changes a link has to clear both ends.
 */
#include "runtime/display/display_object.h"

#include <cmath>
#include <numbers>

#include "runtime/base/trace.h"
#include "runtime/display/container.h"
#include "runtime/display/extent.h"
#include "runtime/display/frame_broadcast.h"
#include "runtime/display/stage.h"

namespace rt {

namespace {

// One counter serves all nodes, so a revision number is not given out twice, even across different
// nodes.
std::uint64_t nextRevision() {
    static std::uint64_t counter = 0;
    return ++counter;
}

double channelOf(std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF); }

}  // namespace

// Blends towards the colour: with 0xFF8000 and 0.25 the multipliers are 0.75 and the offsets
// 63.75, 32 and 0, so a red of 100 becomes 138.75. Alpha stays as it is.
ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
    double keep = 1 - amount;
    return {keep, keep, keep, 1, channelOf(rgb, 16) * amount, channelOf(rgb, 8) * amount, channelOf(rgb, 0) * amount, 0};
}

// The argument is applied first, then this one. With in = (x0.5, +10) and this = (x2, +5) the
// result is x1, +25: a value of 100 gives 125 either way.
ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    return {in.redMultiplier * redMultiplier,
            in.greenMultiplier * greenMultiplier,
            in.blueMultiplier * blueMultiplier,
            in.alphaMultiplier * alphaMultiplier,
            in.redOffset * redMultiplier + redOffset,
            in.greenOffset * greenMultiplier + greenOffset,
            in.blueOffset * blueMultiplier + blueOffset,
            in.alphaOffset * alphaMultiplier + alphaOffset};
}

DisplayObject::DisplayObject() { invalidate(); }

DisplayObject::~DisplayObject() {
    broadcast::forget(*this);
    // The mask can outlive this node, so its raw pointer back is cleared.
    if (mask_) mask_->maskOf_ = nullptr;
}

// Null while no shared pointer owns the node, which includes the time its constructor or
// destructor runs.
NodePtr DisplayObject::self() { return std::static_pointer_cast<DisplayObject>(weak_from_this().lock()); }

std::shared_ptr<const DisplayObject> DisplayObject::self() const {
    return std::static_pointer_cast<const DisplayObject>(weak_from_this().lock());
}

void DisplayObject::setTransformPart(double& field, double v) {
    if (field == v) return;
    field = v;
    invalidate();
}

void DisplayObject::setX(double v) { setTransformPart(x_, v); }
void DisplayObject::setY(double v) { setTransformPart(y_, v); }
void DisplayObject::setPosition(double px, double py) {
    setX(px);
    setY(py);
}
void DisplayObject::setScaleX(double v) { setTransformPart(scaleX_, v); }
void DisplayObject::setScaleY(double v) { setTransformPart(scaleY_, v); }
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, and
    // -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    setTransformPart(rotation_, r);
}

double DisplayObject::width() const { return measuredUnder(matrix(), true).width; }
double DisplayObject::height() const { return measuredUnder(matrix(), true).height; }

// Scales so the unscaled bounds (rotation aside) get the new size.
void DisplayObject::setWidth(double w) {
    // Measured with the identity matrix, so the present scale plays no part: 50 units of content
    // set to 100 gives a scale of 2. A node without width is left alone, as no scale could give it
    // one.
    double unscaled = measuredUnder({}, true).width;
    if (unscaled > 0) setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
    double unscaled = measuredUnder({}, true).height;
    if (unscaled > 0) setScaleY(h / unscaled);
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::matrix() const {
    double rad = rotation_ * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // Scales first, then rotates, then moves.
    Matrix m{scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
    // The shift applies before the scale and rotation, so the top left corner of the scroll
    // rectangle lands at x_, y_.
    if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    return m;
}

// Splits the matrix into position, scale and rotation. A mirrored matrix shows as a negative
// scaleY: a = -1, d = 1 gives scales 1 and -1 with a rotation of 180. Shear can't be stored; the
// parts are set all the same and the result is false.
bool DisplayObject::setMatrix(const Matrix& m) {
    setPosition(m.tx, m.ty);
    double sx = std::hypot(m.a, m.b);
    double sy = sx > 0 ? m.determinant() / sx : std::hypot(m.c, m.d);
    setScaleX(sx);
    setScaleY(sy);
    setRotation(std::atan2(m.b, m.a) * 180 / std::numbers::pi);
    // Zero when the two axes are perpendicular, that is, without shear. The tolerance grows with
    // the scales so that rounding in large matrices isn't taken for shear.
    double dot = m.a * m.c + m.b * m.d;
    return std::abs(dot) <= 1e-9 * std::max(1.0, sx * std::abs(sy));
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // Parents multiply from the left, as their transforms apply after the child's. The outermost
    // node's own matrix is included.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
Point DisplayObject::globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Stage* DisplayObject::stage() const {
    // The cast gives null when the topmost node isn't a Stage, which is how a node counts as off
    // the stage.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

Rect DisplayObject::getBounds(const DisplayObject* space) const { return boundsIn(space, true); }

Rect DisplayObject::getRect(const DisplayObject* space) const { return boundsIn(space, false); }

Rect DisplayObject::boundsIn(const DisplayObject* space, bool withStrokes) const {
    if (space == this) return measuredUnder({}, withStrokes);
    // Goes out to the outermost space and, if a space is given, back in through its inverse; the
    // two nodes need not be related. A null space leaves the result in global coordinates.
    Matrix toRoot = concatenatedMatrix();
    return measuredUnder(space ? space->concatenatedMatrix().inverted() * toRoot : toRoot, withStrokes);
}

Rect DisplayObject::boundsUnder(const Matrix& toSpace, bool withStrokes) const {
    std::optional<Rect> all;
    // The false makes the walk ignore measureBounds(), in contrast to measuredUnder().
    collectBounds(toSpace, withStrokes, false, all);
    return all.value_or(Rect{});
}

Rect DisplayObject::measuredUnder(const Matrix& toSpace, bool withStrokes) const {
    std::optional<Rect> all;
    collectBounds(toSpace, withStrokes, true, all);
    return all.value_or(Rect{});
}

// The optional keeps "nothing here" apart from an empty rectangle at the origin, which would
// stretch the union towards 0,0.
void DisplayObject::collectBounds(const Matrix& toSpace, bool withStrokes, bool measured,
                                  std::optional<Rect>& all) const {
    if (measured)
        if (std::optional<Rect> own = measureBounds(withStrokes)) {
            extend(all, toSpace.mapRect(*own));
            return;
        }
    if (!scrollRect_) return collectContent(toSpace, withStrokes, measured, all);
    // Measured in the node's own space, then clipped to the window of its scroll rectangle.
    std::optional<Rect> inside;
    // Clipping happens before mapping because a rotated window would no longer be an upright
    // rectangle. Content from 0 to 200 in a window from 50 to 150 leaves 50 to 150.
    collectContent({}, withStrokes, measured, inside);
    if (!inside) return;
    const Rect& w = *scrollRect_;
    double l = std::max(inside->left(), w.left()), t = std::max(inside->top(), w.top());
    double r = std::min(inside->right(), w.right()), b = std::min(inside->bottom(), w.bottom());
    if (r >= l && b >= t) extend(all, toSpace.mapRect({l, t, r - l, b - t}));
}

void DisplayObject::collectContent(const Matrix& toSpace, bool withStrokes, bool measured,
                                   std::optional<Rect>& all) const {
    if (content_) {
        Rect own = content_->bounds(withStrokes);
        // A flat rectangle, such as a horizontal line without strokes, still counts; one with
        // neither width nor height is left out.
        if (own.width > 0 || own.height > 0) extend(all, toSpace.mapRect(own));
    }
    if (const DisplayObjectContainer* c = asContainer())
        for (const NodePtr& child : c->children())
            if (child->visible_ && !child->isMask())
                child->collectBounds(toSpace * child->matrix(), withStrokes, measured, all);
}

bool DisplayObject::hitTestPoint(double px, double py, bool shapeFlag) const {
    // Without shapeFlag the upright global box decides, which for a rotated shape also covers its
    // empty corners.
    if (!shapeFlag) return getBounds(nullptr).contains(px, py);
    return hitsShape(globalToLocal({px, py}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitsShape(Point local) const { return clipAdmits(local) && contentHits(local); }

bool DisplayObject::contentHits(Point local) const { return content_ && content_->hitTest(local.x, local.y); }

bool DisplayObject::clipAdmits(Point local) const {
    if (scrollRect_ && !scrollRect_->contains(local.x, local.y)) return false;
    // The mask may hang anywhere in the tree, so the point goes through global coordinates. The
    // mask's own mask is tested in turn; mayReference() refuses chains that would loop here.
    if (mask_) return mask_->hitsShape(mask_->globalToLocal(localToGlobal(local)));
    return true;
}

void DisplayObject::setAlpha(double v) { setTransformPart(alpha_, v); }

void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    invalidate();
}

void DisplayObject::setBlendMode(BlendMode m) {
    if (blendMode_ == m) return;
    blendMode_ = m;
    invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (colorTransform_ == ct) return;
    colorTransform_ = ct;
    invalidate();
}

void DisplayObject::setFilters(std::vector<Filter> f) {
    filters_ = std::move(f);
    invalidate();
}

bool DisplayObject::mayReference(const DisplayObject& node, const char* what) const {
    bool cycle = false;
    // The first walk looks for the node among this one and its ancestors; the second follows the
    // node's chain of masks. If B masks A, making A the mask of B is refused, as the chain from A
    // leads back to B.
    for (const DisplayObject* n = this; n && !cycle; n = n->parent_) cycle = n == &node;
    for (const DisplayObject* n = &node; n && !cycle; n = n->mask_.get()) cycle = n == this;
    if (cycle) trace(std::string("DisplayObject: refused ") + what + " '" + node.name() + "' of '" + name_ +
                     "': it would hold the node itself or an ancestor");
    return !cycle;
}

void DisplayObject::setMask(NodePtr m) {
    if (m == mask_ || (m && !mayReference(*m, "mask"))) return;
    if (mask_) {  // drawn in its own place again
        mask_->maskOf_ = nullptr;
        mask_->invalidate();
    }
    if (m && m->maskOf_) {  // a mask serves one node
        // Resetting the other node's pointer can't destroy the mask, because the parameter m still
        // owns it.
        m->maskOf_->mask_.reset();
        m->maskOf_->invalidate();
    }
    mask_ = std::move(m);
    if (mask_) {
        mask_->maskOf_ = this;
        mask_->invalidate();
    }
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
    scrollRect_ = r;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool v) {
    if (cacheAsBitmap_ == v) return;
    cacheAsBitmap_ = v;
    invalidate();
}

void DisplayObject::setContent(std::shared_ptr<Art> art) {
    content_ = std::move(art);
    invalidate();
}

// The node gets a new render revision; its ancestors get the same number as subtree revision but
// keep their own render revision. Comparing the two tells a changed node from one with a change
// below it.
void DisplayObject::invalidate() {
    std::uint64_t rev = nextRevision();
    renderRevision_ = rev;
    for (DisplayObject* n = this; n; n = n->parent_) n->subtreeRevision_ = rev;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

void DisplayObject::listenersChanged(const std::string& type, bool hasAny) {
    // Keeps the broadcast list in step with whether this node has listeners for the type; other
    // types need no such entry.
    if (broadcast::isBroadcastType(type)) broadcast::setListening(*this, type, hasAny);
}

}  // namespace rt
