#pragma once
// Events that go to every node listening for them, on the stage or not
// ("enterFrame", "activate", "deactivate"), and the nodes that listen.
#include <string>

namespace rt {

class DisplayObject;

namespace broadcast {

bool isBroadcastType(const std::string& type);
// Keeps the list of a type's listening nodes, in the order they began to listen.
void setListening(DisplayObject& node, const std::string& type, bool listening);
// Drops a node from every list (it is going away).
void forget(DisplayObject& node);
// Dispatches a plain event of the type on each listening node (held alive meanwhile).
void dispatch(const char* type);

}  // namespace broadcast
}  // namespace rt
