// The executable: options, trace, scripted input, then the frame loop.
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/app/loop.h"
#include "runtime/base/trace.h"

namespace {

// Draws a plain colour until the display tree is attached.
class PlainHost : public rt::FrameHost {
public:
    void pointer(const rt::PointerInput&) override {}
    void frame() override {}
    void render(cairo_surface_t* target) override {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 0.55, 0.82, 0.95);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rt::OptionsResult parsed = rt::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "hospital: " << parsed.error << "\n";
        return 2;
    }
    rt::LoopSetup setup;
    setup.options = parsed.options;
    if (setup.options.help) {
        std::cout << rt::helpText();
        return 0;
    }
    if (setup.options.inputPath) {
        std::string text;
        if (!readFile(*setup.options.inputPath, text)) {
            std::cerr << "hospital: cannot read input script " << *setup.options.inputPath << "\n";
            return 2;
        }
        rt::ScriptResult script = rt::parseInputScript(text);
        if (!script.error.empty()) {
            std::cerr << "hospital: " << *setup.options.inputPath << ": " << script.error << "\n";
            return 2;
        }
        setup.script = std::move(script.events);
    }
    if (setup.options.tracePath && !rt::traceToFile(*setup.options.tracePath)) {
        std::cerr << "hospital: cannot write trace file " << *setup.options.tracePath << "\n";
        return 2;
    }
    setup.makeHost = [](int, int) { return std::make_unique<PlainHost>(); };
    return rt::runLoop(std::move(setup));
}
