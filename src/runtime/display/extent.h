#pragma once
// Growing a bounding box. Unlike Rect::united this keeps rectangles without
// area (a straight line without strokes still has an extent).
#include <algorithm>
#include <optional>

#include "runtime/base/geom.h"

namespace rt {

inline void extend(std::optional<Rect>& all, const Rect& r) {
    if (!all) {
        all = r;
        return;
    }
    double l = std::min(r.left(), all->left()), t = std::min(r.top(), all->top());
    all = Rect{l, t, std::max(r.right(), all->right()) - l, std::max(r.bottom(), all->bottom()) - t};
}

}  // namespace rt
