#pragma once
// The executable's frame loop: an SDL2 window or none (headless), a fixed
// frame rate, the virtual clock of --fast, scripted input and screenshots.
#include <functional>
#include <memory>

#include "runtime/app/host.h"
#include "runtime/app/input_script.h"
#include "runtime/app/options.h"

namespace rt {

struct LoopSetup {
    Options options;
    std::vector<ScriptEvent> script;
    // Makes the host once the stage size and device facts are known.
    std::function<std::unique_ptr<FrameHost>(int width, int height)> makeHost;
    // Runs after the host is gone and before SDL shuts down.
    std::function<void()> shutdown;
    // Goes to the place a script's "visit" names; none: visits are traced and do nothing.
    std::function<void(const std::string& place)> visit;
};

// Runs until the window closes, --frames is reached or the host asks to quit.
// Returns the process exit code.
int runLoop(LoopSetup setup);

}  // namespace rt
