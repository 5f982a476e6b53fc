#pragma once
// Screens about to show. Their art is rasterised ahead of their first frame,
// a little in every frame drawn until they show, by the renderer of the
// stage they are to join, so that showing them costs no more than a frame.
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

// node will be shown under parent (which stands on the stage) with its
// transform as it is now. The request ends when node reaches the stage or
// either of them is gone.
void rasteriseAhead(const NodePtr& node, const NodePtr& parent);

struct AheadRequest {
    std::weak_ptr<DisplayObject> node, parent;
};
// The requests waiting (the renderer serves and ends them).
std::vector<AheadRequest>& aheadRequests();

}  // namespace rt
