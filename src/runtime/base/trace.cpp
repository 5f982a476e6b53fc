/*
 * Sends each line to a callback if one is set, else to the opened file, else to standard output.
 * All functions share one sink, which keeps the first write error until another file is opened.
 */
#include "runtime/base/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {
namespace {

struct Sink {
    std::function<void(std::string_view)> fn;
    std::FILE* file = nullptr;
    std::string error;  // the first failed write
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
    // Later failures do not replace the first reason. Buffered output may fail only in flushTrace.
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fputc('\n', out) == EOF)
        if (s.error.empty()) s.error = std::strerror(errno);
}

bool traceToFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    auto& s = sink();
    // The old file is closed only once the new one is open, so a failed open leaves tracing where
    // it was.
    if (s.file) std::fclose(s.file);
    s.file = f;
    s.error.clear();
    return true;
}

void setTraceSink(std::function<void(std::string_view)> fn) { sink().fn = std::move(fn); }

bool flushTrace() {
    auto& s = sink();
    std::FILE* out = s.file ? s.file : stdout;
    if ((std::fflush(out) != 0 || std::ferror(out)) && s.error.empty()) s.error = std::strerror(errno);
    return s.error.empty();
}

const std::string& traceWriteError() { return sink().error; }

TraceCapture::TraceCapture() {
    // The callback holds this, so the object must stay in place while installed; copying is
    // deleted for that reason.
    setTraceSink([this](std::string_view l) { lines_.emplace_back(l); });
}

TraceCapture::~TraceCapture() { setTraceSink({}); }

bool TraceCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace rt
