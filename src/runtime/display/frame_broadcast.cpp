/*
 * Keeps a list of plain node pointers for each broadcast type and sends events to the nodes on it.
 * The lists own nothing, so forget() has to run before a node dies.
 */
#include "runtime/display/frame_broadcast.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt::broadcast {

namespace {

constexpr std::array<const char*, 3> kTypes = {Event::ENTER_FRAME, Event::ACTIVATE, Event::DEACTIVATE};

// Never destroyed: nodes held by statics die at exit and still leave these lists.
std::vector<DisplayObject*>& listening(const std::string& type) {
    static auto* lists = new std::array<std::vector<DisplayObject*>, kTypes.size()>();
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (type == kTypes[i]) return (*lists)[i];
    // Callers should ask isBroadcastType() first: forget() walks kTypes and does not clear this
    // spare list.
    static auto* none = new std::vector<DisplayObject*>();
    return *none;
}

}  // namespace

bool isBroadcastType(const std::string& type) {
    return std::any_of(kTypes.begin(), kTypes.end(), [&](const char* t) { return type == t; });
}

void setListening(DisplayObject& node, const std::string& type, bool on) {
    std::vector<DisplayObject*>& list = listening(type);
    auto pos = std::find(list.begin(), list.end(), &node);
    if (on && pos == list.end()) list.push_back(&node);
    if (!on && pos != list.end()) list.erase(pos);
}

void forget(DisplayObject& node) {
    for (const char* type : kTypes) setListening(node, type, false);
}

void dispatch(const char* type) {
    // Collected before the first listener runs, since listeners may change the list; a node no
    // shared_ptr holds is left out.
    std::vector<NodePtr> nodes;
    for (DisplayObject* node : listening(type))
        if (NodePtr p = node->self()) nodes.push_back(std::move(p));
    for (const NodePtr& node : nodes) {
        // A new event for each node, so stopping it at one does not affect the next.
        Event e(type);
        node->dispatchEvent(e);
    }
}

}  // namespace rt::broadcast
