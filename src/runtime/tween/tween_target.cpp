/*
 * Finds the getter and setter behind a property name of a display node, and builds the targets
 * that tweens hold. The accessors keep a raw node pointer while the target keeps only a weak one,
 * so a tween does not keep its node alive. Callers therefore take hold() before they run an
 * accessor.
 */
#include "runtime/tween/tween_target.h"

namespace rt {
namespace {

struct NodeProperty {
    std::string_view name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr NodeProperty nodeProperties[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
};

std::optional<TweenProperty> nodeProperty(DisplayObject* node, std::string_view name) {
    // Handled apart from the table because its setter changes two things, alpha and visibility.
    if (name == "autoAlpha")
        return TweenProperty{[node] { return node->alpha(); }, [node](double v) {
                                 node->setAlpha(v);
                                 node->setVisible(v > 0);
                             }};
    for (const auto& p : nodeProperties)
        if (p.name == name)
            return TweenProperty{[node, get = p.get] { return (node->*get)(); },
                                 [node, set = p.set](double v) { (node->*set)(v); }};
    return std::nullopt;
}

}  // namespace

// watched_ tells an object that is gone from a target that never had one; both have an expired
// life_.
TweenTarget::TweenTarget(std::weak_ptr<const void> life, const void* key, Lookup lookup)
    : life_(std::move(life)), watched_(true), key_(key), lookup_(std::move(lookup)) {}

// The node's address is the key, so separate targets made from one node match in release(). A null
// node counts as gone.
TweenTarget::TweenTarget(const NodePtr& node)
    : TweenTarget(node, node.get(), [raw = node.get()](std::string_view name) { return nodeProperty(raw, name); }) {}

std::optional<TweenProperty> TweenTarget::property(std::string_view name) const {
    // Targets from owner() may have no lookup, and calling an empty std::function would throw.
    if (!lookup_) return std::nullopt;
    return lookup_(name);
}

}  // namespace rt
