/*
 * Keeps the ordered child list and the raw parent pointers in step while listeners run in the
 * middle of adding and removing. The container owns its children through shared pointers, and a
 * child points back without owning. Since a listener may change the tree, the code takes copies
 * before dispatching and checks parent and position again afterwards. Hit tests go down the same
 * list in local coordinates, and Sprite can put another node's shape in place of that walk.
 */
#include "runtime/display/container.h"

#include <algorithm>
#include <string>

#include "runtime/base/trace.h"
#include "runtime/display/stage.h"

namespace rt {

namespace {

void refuse(const DisplayObjectContainer& c, const std::string& what) {
    trace("DisplayObjectContainer '" + c.name() + "': " + what);
}

// The node and everything below it, parents first.
void collectSubtree(const NodePtr& node, std::vector<NodePtr>& out) {
    out.push_back(node);
    if (const DisplayObjectContainer* c = node->asContainer())
        for (const NodePtr& child : c->children()) collectSubtree(child, out);
}

// Sends a non-bubbling notice to the node and each of its descendants.
void notifySubtree(const NodePtr& node, const char* type) {
    // The list is complete before the first dispatch, so a listener that adds or removes nodes
    // can't upset the walk, and its shared pointers keep the nodes alive until the end.
    std::vector<NodePtr> nodes;
    collectSubtree(node, nodes);
    for (const NodePtr& n : nodes) {
        Event e(type);
        n->dispatchEvent(e);
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child may outlive its container when someone else holds it, and would then keep a dangling
    // parent pointer.
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

bool DisplayObjectContainer::validIndex(int index, const char* operation) const {
    if (index >= 0 && index < numChildren()) return true;
    refuse(*this, std::string(operation) + ": index " + std::to_string(index) + " out of range");
    return false;
}

bool DisplayObjectContainer::insertChild(const NodePtr& child, int index) {
    if (!child) {
        refuse(*this, "addChild: null child");
        return false;
    }
    if (child->parent_ == this) {
        // For a child already here this is just a reorder. addChild passes numChildren() as the
        // index, one past the last place, hence the clamp: with three children 3 becomes 2.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return true;
    }
    // A container placed below itself would form a loop of owning pointers, and walks up the
    // parents would not end.
    const DisplayObjectContainer* asParent = child->asContainer();
    if (asParent && asParent->contains(this)) {
        refuse(*this, "addChild: '" + child->name() + "' is this container or holds it");
        return false;
    }
    // Checked before the child leaves its old parent, so a refused index changes nothing.
    if (index < 0 || index > numChildren()) {
        refuse(*this, "addChildAt: index " + std::to_string(index) + " out of range");
        return false;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) {  // a removal listener placed it again
        refuse(*this, "addChild: '" + child->name() + "' was placed elsewhere while being moved");
        return false;
    }
    // The index was valid before the removal listeners ran, but they may have shortened this list,
    // so it is clamped again.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    invalidate();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener of the added event may have moved the child away; the stage notice is sent if it
    // is still here.
    if (child->parent_ == this && stage()) notifySubtree(child, Event::ADDED_TO_STAGE);
    return true;
}

NodePtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) {
        refuse(*this, "removeChild: not a child");
        return nullptr;
    }
    return removeChildAt(index);
}

NodePtr DisplayObjectContainer::removeChildAt(int index) {
    if (!validIndex(index, "removeChildAt")) return nullptr;
    // A shared pointer of its own keeps the child alive after the erase below and through
    // childRemoved().
    NodePtr child = children_[static_cast<std::size_t>(index)];
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) notifySubtree(child, Event::REMOVED_FROM_STAGE);
    // Listeners may have reordered the children meanwhile.
    auto pos = std::find(children_.begin(), children_.end(), child);
    // A listener has already taken the child out, and that nested call did the rest of the work.
    if (pos == children_.end()) return child;
    children_.erase(pos);
    child->parent_ = nullptr;
    invalidate();
    childRemoved(*child);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    // Works on a copy because removal listeners can alter children_; a child that has left
    // meanwhile is skipped by the parent check.
    std::vector<NodePtr> snapshot = children_;
    for (const NodePtr& child : snapshot)
        if (child->parent_ == this) removeChild(child.get());
}

NodePtr DisplayObjectContainer::getChildAt(int index) const {
    if (!validIndex(index, "getChildAt")) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

NodePtr DisplayObjectContainer::getChildByName(const std::string& childName) const {
    for (const NodePtr& child : children_)
        if (child->name() == childName) return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) {
        refuse(*this, "setChildIndex: not a child");
        return;
    }
    if (!validIndex(index, "setChildIndex") || from == index) return;
    NodePtr moved = children_[static_cast<std::size_t>(from)];
    // The index means the place after the move: in A, B, C, moving A to 2 leaves B, C, and
    // inserting at 2 gives B, C, A.
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(moved));
    invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        refuse(*this, "swapChildren: not a child");
        return;
    }
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (!validIndex(a, "swapChildrenAt") || !validIndex(b, "swapChildrenAt")) return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (const DisplayObject* n = node; n; n = n->parent()) 
        if (n == this) return true;
    return false;
}

// The point must pass the scroll rectangle and mask first, then hit this node's own content or a
// child. The inverse of a child's matrix takes the point into that child's space, where hitsShape
// applies the child's own clipping in turn.
bool DisplayObjectContainer::hitsShape(Point local) const {
    if (!clipAdmits(local)) return false;
    if (contentHits(local)) return true;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        if (child.visible() && !child.isMask() && !child.isHitArea() &&
            child.hitsShape(child.matrix().inverted().apply(local)))
            return true;
    }
    return false;
}

Graphics& Sprite::graphics() {
    if (!graphics_) {
        graphics_ = std::make_shared<Graphics>(this);
        setContent(graphics_);
    }
    return *graphics_;
}

Sprite::~Sprite() {
    // The hit area node may live on elsewhere, and its back-pointer to this sprite is a raw one.
    if (hitArea_) hitArea_->hitAreaOf_ = nullptr;
}

void Sprite::setHitArea(NodePtr node) {
    if (node == hitArea_ || (node && !mayReference(*node, "hit area"))) return;
    if (hitArea_) hitArea_->hitAreaOf_ = nullptr;
    // The cast relies on hitAreaOf_ holding a Sprite, as the assignment below stores. The
    // parameter holds its own reference, so resetting the other sprite's pointer can't destroy the
    // node.
    if (node && node->hitAreaOf_) static_cast<Sprite*>(node->hitAreaOf_)->hitArea_.reset();
    hitArea_ = std::move(node);
    if (hitArea_) hitArea_->hitAreaOf_ = this;
}

bool Sprite::inHitArea(Point local) const {
    // The hit area may sit in another branch of the tree, so the point travels through global
    // coordinates.
    return !hitArea_ || hitArea_->hitsShape(hitArea_->globalToLocal(localToGlobal(local)));
}

bool Sprite::contentHits(Point local) const {
    return hitArea_ ? inHitArea(local) : DisplayObject::contentHits(local);
}

bool Sprite::hitsShape(Point local) const {
    // With a hit area set, the sprite's drawing and children are not consulted; the scroll
    // rectangle and mask still apply.
    return hitArea_ ? clipAdmits(local) && inHitArea(local) : DisplayObjectContainer::hitsShape(local);
}

}  // namespace rt
