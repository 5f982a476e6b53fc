#pragma once
// What a tween drives: named numbers of an object reached through accessors,
// with the object's lifetime watched, so a tween of a destroyed object is harmless.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

struct TweenProperty {
    std::function<double()> get;
    std::function<void(double)> set;
};

class TweenTarget {
public:
    using Lookup = std::function<std::optional<TweenProperty>(std::string_view name)>;

    // No object: the owner of delayed calls that belong to nobody.
    TweenTarget() = default;
    // An object kept alive by `life`, known by `key`, whose numbers `lookup` finds by name.
    TweenTarget(std::weak_ptr<const void> life, const void* key, Lookup lookup);
    // A display node: x, y, scaleX, scaleY, rotation, alpha, width, height, and
    // autoAlpha (alpha that also hides the node at 0 and shows it above).
    TweenTarget(const NodePtr& node);
    template <class T>
        requires std::is_convertible_v<T*, DisplayObject*>
    TweenTarget(const std::shared_ptr<T>& node) : TweenTarget(NodePtr(node)) {}

    // A plain object whose numbers are fields: fields(floor, {{"y", &FloorVo::y}}).
    template <class T>
    static TweenTarget fields(const std::shared_ptr<T>& object,
                              std::vector<std::pair<std::string, double T::*>> members) {
        T* raw = object.get();
        return TweenTarget(object, raw, [raw, members = std::move(members)](std::string_view name) {
            for (const auto& [n, member] : members)
                if (n == name)
                    return std::optional<TweenProperty>(
                        TweenProperty{[raw, m = member] { return raw->*m; }, [raw, m = member](double v) { raw->*m = v; }});
            return std::optional<TweenProperty>();
        });
    }

    // Only an identity and a lifetime: delayed calls owned by an object.
    template <class T>
    static TweenTarget owner(const std::shared_ptr<T>& object) {
        if constexpr (std::is_convertible_v<T*, DisplayObject*>)
            return TweenTarget(NodePtr(object));  // known by its node, as its tweens are
        else
            return TweenTarget(object, object.get(), {});
    }

    const void* key() const { return key_; }
    // False once the object is gone; a target without an object is always alive.
    bool alive() const { return !watched_ || !life_.expired(); }
    // Keeps the object alive while its accessors run.
    std::shared_ptr<const void> hold() const { return life_.lock(); }
    std::optional<TweenProperty> property(std::string_view name) const;

private:
    std::weak_ptr<const void> life_;
    bool watched_ = false;
    const void* key_ = nullptr;
    Lookup lookup_;
};

}  // namespace rt
