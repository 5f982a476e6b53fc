#pragma once
// The trace sink: every trace line of the system goes through here, UTF-8, one
// line per call, to standard output unless redirected (--trace FILE, tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

void trace(std::string_view line);

// Sends lines to a file; returns false when it cannot be opened.
bool traceToFile(const std::string& path);

// Sends lines to a function (tests); an empty function restores standard output.
void setTraceSink(std::function<void(std::string_view)> sink);

// Writes out what is buffered; false once a line could not be written (a full
// disk), with the reason in traceWriteError().
bool flushTrace();
const std::string& traceWriteError();

// Collects trace lines while alive (tests).
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace rt
