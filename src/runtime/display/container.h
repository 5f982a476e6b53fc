#pragma once
// DisplayObjectContainer: a node with an ordered list of children, the last
// one drawn on top. Adding a child that has a parent removes it from there
// first. Adding dispatches "added" (bubbling) on the child and, when the
// container is on the stage, "addedToStage" on the child and each of its
// descendants; removing dispatches "removed" and "removedFromStage" the same
// way, before the child leaves. setChildIndex and the swaps only reorder:
// they raise no notices. A bad index or a child that is not one of ours is
// refused with a trace line and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/display/shape.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    // Both return the child (typed as given), or null when refused (null
    // child, the container itself or one of its ancestors).
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        return insertChild(child, index) ? child : nullptr;
    }
    // Both return the removed child, or null.
    NodePtr removeChild(const DisplayObject* child);
    NodePtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<NodePtr>& children() const { return children_; }
    NodePtr getChildAt(int index) const;
    // The first child of that name, or null.
    NodePtr getChildByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getChildByNameAs(const std::string& name) const {
        return nodeAs<T>(getChildByName(name));
    }
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // Whether the node is this container or lies anywhere below it.
    bool contains(const DisplayObject* node) const;

    // Whether children are hit by the pointer themselves (false: they count as this container).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool hitsShape(Point local) const override;

protected:
    // Told after a child left this container (removed or taken by another).
    virtual void childRemoved(DisplayObject& /*child*/) {}

private:
    bool insertChild(const NodePtr& child, int index);
    bool validIndex(int index, const char* operation) const;

    std::vector<NodePtr> children_;
    bool mouseChildren_ = true;
};

// A container with a drawing of its own and an optional hit area.
class Sprite : public DisplayObjectContainer {
public:
    ~Sprite() override;

    // Made on first use and set as the sprite's content.
    Graphics& graphics();
    // A node whose shape is this sprite's hit region: the sprite and its
    // children are hit only inside it, and the node itself is never a
    // target. A node serves one sprite (set on another, it leaves the first).
    const NodePtr& hitArea() const { return hitArea_; }
    void setHitArea(NodePtr node);
    DisplayObject* hitAreaNode() const override { return hitArea_.get(); }
    // Whether a local point lies in the hit area (true without one).
    bool inHitArea(Point local) const;

    bool contentHits(Point local) const override;
    bool hitsShape(Point local) const override;

private:
    std::shared_ptr<Graphics> graphics_;
    NodePtr hitArea_;
};

}  // namespace rt
