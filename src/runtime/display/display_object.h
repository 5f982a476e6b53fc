#pragma once
// DisplayObject: a node of the display tree.
//
// Ownership: nodes are held by std::shared_ptr (rt::NodePtr). A container owns
// its children; a child knows its parent by a plain pointer, cleared when it is
// removed or the parent dies. Nothing else in a node holds a node strongly but
// its mask and hit area, which never point up the tree, so the tree has no
// cycles.
//
// Transform: matrix() = translate(x, y) * rotate(rotation) * scale(scaleX,
// scaleY) * translate(-scrollRect.x, -scrollRect.y); concatenatedMatrix()
// maps local coordinates to the root's (the stage's).
//
// Bounds: a node's bounds are its content's and its visible children's,
// clipped to its scroll rectangle; a hidden child (visible false) and a node
// that serves as a mask are left out. A node's own visibility does not change
// its own bounds. A class may measure its own bounds (measureBounds). Point
// hit tests with the shape flag follow the same rule.
//
// Dirty tracking: every change that affects drawing calls invalidate(), which
// stamps the node's renderRevision() with a new value of one process-wide
// counter and carries the same value into subtreeRevision() of the node and
// of every ancestor. A renderer that remembers a node's subtreeRevision knows
// the node and everything below it are unchanged while it stays the same (a
// change of the node's own transform changes it too). Content (Art) changes
// made through the node's own API (Graphics, TextField, Bitmap) invalidate
// it; whoever changes a shared Art some other way calls invalidate().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/geom.h"
#include "runtime/base/value.h"
#include "runtime/display/art.h"
#include "runtime/display/event.h"

namespace rt {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

enum class BlendMode { Normal, Layer, Erase, Multiply, Add };

// Per-channel multipliers and offsets (offsets in 0..255 colour units):
// out = in * multiplier + offset, for red, green, blue and alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }
    // Tints towards rgb (0xRRGGBB) by amount 0..1 (1: the colour alone, alpha kept).
    static ColorTransform tint(std::uint32_t rgb, double amount = 1);
    // This transform applied after `inner`.
    ColorTransform concat(const ColorTransform& inner) const;
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;  // number of box-blur passes
    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};
using Filter = BlurFilter;  // the only filter kind so far

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // This node as a shared pointer (null for a node not held by one).
    NodePtr self();
    std::shared_ptr<const DisplayObject> self() const;

    // Set-up hook of a class, run after its drawn children were built (see ClassRegistry).
    virtual void onConstructed() {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- transform
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    // Degrees, kept in (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Width and height of the bounds in the parent's space; setting them scales.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Matrix matrix() const;
    // Sets position, scale and rotation from a matrix; false when it skews (the skew is dropped).
    bool setMatrix(const Matrix& m);
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // --- tree
    DisplayObjectContainer* parent() const { return parent_; }
    // Takes the node out of its parent, if it has one.
    void removeFromParent();
    // The root of this node's tree when it is the stage, else null.
    Stage* stage() const;
    // The root of this node's tree (itself when it has no parent).
    const DisplayObject* root() const;
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual InteractiveObject* asInteractive() { return nullptr; }

    // --- geometry (space null: the root's coordinates)
    // The measured bounds: classes may measure their own (measureBounds).
    Rect getBounds(const DisplayObject* space) const;  // with strokes
    Rect getRect(const DisplayObject* space) const;    // without strokes
    // Bounds of this node's drawing under a transform into some space (what a renderer paints).
    Rect boundsUnder(const Matrix& toSpace, bool withStrokes) const;
    // A point in root coordinates: within the bounds, or on the drawn shape.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // Whether the bounds of both nodes overlap, in root coordinates.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the drawn shape of this node or its visible children covers a point of its own space.
    virtual bool hitsShape(Point local) const;
    // Whether the node's own content covers a local point (not its children).
    virtual bool contentHits(Point local) const;
    // Whether a local point lies inside the node's scroll rectangle and mask (if any).
    bool clipAdmits(Point local) const;

    // --- drawing state
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f);
    // The node whose shape clips this one; a mask node is not drawn itself.
    const NodePtr& mask() const { return mask_; }
    void setMask(NodePtr mask);
    bool isMask() const { return maskOf_ != nullptr; }
    // Whether the node stands for a sprite's hit region (it is never a pointer target itself).
    bool isHitArea() const { return hitAreaOf_ != nullptr; }
    // The node whose shape is this node's hit region, if any (Sprite::setHitArea).
    virtual DisplayObject* hitAreaNode() const { return nullptr; }
    // Local rectangle shown (and clipped to) at the node's origin.
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v);
    // What the node draws itself, below its children (may be null).
    const std::shared_ptr<Art>& content() const { return content_; }
    void setContent(std::shared_ptr<Art> art);

    // --- dirty tracking (see the top of this file)
    void invalidate();
    std::uint64_t renderRevision() const { return renderRevision_; }
    std::uint64_t subtreeRevision() const { return subtreeRevision_; }

    // The qualified class name given by ClassRegistry, or empty.
    const std::string& className() const { return className_; }

protected:
    // A class that measures its own bounds returns them here, in its own
    // space; they stand for its content and children in getBounds, getRect,
    // width, height and the bounds hit tests, also when an ancestor is measured.
    virtual std::optional<Rect> measureBounds(bool /*withStrokes*/) const { return std::nullopt; }
    EventDispatcher* eventParent() const override;
    void listenersChanged(const std::string& type, bool hasAny) override;
    // Whether `node` may serve this one as mask or hit area without making a cycle.
    bool mayReference(const DisplayObject& node, const char* what) const;

private:
    friend class DisplayObjectContainer;
    friend class ClassRegistry;
    friend class MovieClip;
    friend class Sprite;

    void setTransformPart(double& field, double v);
    Rect boundsIn(const DisplayObject* space, bool withStrokes) const;
    Rect measuredUnder(const Matrix& toSpace, bool withStrokes) const;
    // measured: classes' own measures count (else the drawing alone).
    void collectBounds(const Matrix& toSpace, bool withStrokes, bool measured, std::optional<Rect>& all) const;
    void collectContent(const Matrix& toSpace, bool withStrokes, bool measured, std::optional<Rect>& all) const;

    std::string name_;
    std::string className_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    NodePtr mask_;
    DisplayObject* maskOf_ = nullptr;
    DisplayObject* hitAreaOf_ = nullptr;
    std::optional<Rect> scrollRect_;
    std::shared_ptr<Art> content_;
    std::uint64_t renderRevision_ = 0;
    std::uint64_t subtreeRevision_ = 0;
    int timelineDepth_ = -1;  // the depth of a timeline child in its parent clip, else -1
};

// A node that takes pointer input.
class InteractiveObject : public DisplayObject {
public:
    InteractiveObject* asInteractive() override { return this; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

private:
    bool mouseEnabled_ = true;
};

// Copies a node pointer as a pointer to a subclass (null if it is not one).
template <class T>
std::shared_ptr<T> nodeAs(const NodePtr& node) {
    return std::dynamic_pointer_cast<T>(node);
}

}  // namespace rt
