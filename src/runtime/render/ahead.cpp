/*
 * Keeps one process-wide list of weak pointers, so a waiting request keeps no screen alive.
 */
#include "runtime/render/ahead.h"

namespace rt {

void rasteriseAhead(const NodePtr& node, const NodePtr& parent) {
    if (node && parent) aheadRequests().push_back({node, parent});
}

std::vector<AheadRequest>& aheadRequests() {
    static std::vector<AheadRequest> requests;
    return requests;
}

}  // namespace rt
