#pragma once
// The server-resource manager. Its layer stands on top of the root's children
// at start-up; no maker's site is configured, so it never asks for the
// app-info reply and no promotion pictures arrive.
#include <memory>

#include "runtime/display/container.h"

namespace hospital::controller {

class ExternalResManager {
public:
    static ExternalResManager& getInstance();

    // Adds the manager's layer on top of the container's children.
    void init(rt::DisplayObjectContainer& container);

private:
    std::shared_ptr<rt::Sprite> content_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::controller
