#include "runtime/base/trace.h"

#include <cstdio>

namespace rt {
namespace {

struct Sink {
    std::function<void(std::string_view)> fn;
    std::FILE* file = nullptr;
    ~Sink() {
        if (file) std::fclose(file);
    }
};

Sink& sink() {
    static Sink s;
    return s;
}

}  // namespace

void trace(std::string_view line) {
    auto& s = sink();
    if (s.fn) {
        s.fn(line);
        return;
    }
    std::FILE* out = s.file ? s.file : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
}

bool traceToFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    auto& s = sink();
    if (s.file) std::fclose(s.file);
    s.file = f;
    return true;
}

void setTraceSink(std::function<void(std::string_view)> fn) { sink().fn = std::move(fn); }

void flushTrace() {
    auto& s = sink();
    std::fflush(s.file ? s.file : stdout);
}

TraceCapture::TraceCapture() {
    setTraceSink([this](std::string_view l) { lines_.emplace_back(l); });
}

TraceCapture::~TraceCapture() { setTraceSink({}); }

bool TraceCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace rt
