/*
 * Turns script text into events line by line and stops at the first line it cannot accept. A line
 * is cut at '#', split into words and checked by its event name; a refusal drops the events
 * gathered so far, so a result never holds both events and an error. readInputScript checks the
 * file's kind and size before it reads, hands the text to parseInputScript and puts the path
 * before the error.
 */
#include "runtime/app/input_script.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/base/parse.h"

namespace rt {

ScriptResult parseInputScript(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ScriptResult r;
    int lineNo = 0;
    int lastFrame = 0;
    while (!text.empty()) {
        // A last line without a line feed makes find return npos, and the minimum then takes all
        // the remaining text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string raw(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        // Extraction splits at white space, so the carriage return of a CRLF ending is dropped as
        // well.
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Blank and comment lines are skipped after being counted, so the line numbers in errors
        // match the file.
        if (w.empty()) continue;
        auto fail = [&](const std::string& msg) {
            r.error = "line " + std::to_string(lineNo) + ": " + msg + " (" + quotedExcerpt(raw) + ")";
            r.events.clear();
            return r;
        };
        ScriptEvent e;
        e.line = lineNo;
        if (!parseNumber(w[0], e.frame) || e.frame < 1) return fail("a line starts with a frame number from 1 on");
        // Equal frames pass, so several events can share one frame. The frame loop walks the
        // events with a single forward index and relies on this order.
        if (e.frame < lastFrame) return fail("frame numbers must not go down");
        lastFrame = e.frame;
        if (w.size() < 2) return fail("an event name must follow the frame");
        const std::string& kind = w[1];
        if (kind == "down" || kind == "move" || kind == "up") {
            e.type = kind == "down" ? ScriptEvent::Type::Down
                     : kind == "move" ? ScriptEvent::Type::Move
                                      : ScriptEvent::Type::Up;
            if (w.size() < 4 || w.size() > 5) return fail(kind + " needs X Y and an optional ID");
            if (!parseNumber(w[2], e.x) || !parseNumber(w[3], e.y) || !std::isfinite(e.x) || !std::isfinite(e.y))
                return fail("X and Y must be numbers");
            // Without an ID, or with 'mouse', finger keeps its -1. A written -1 is refused.
            if (w.size() == 5 && w[4] != "mouse") {
                if (!parseNumber(w[4], e.finger) || e.finger < 0) return fail("ID is 'mouse' or a finger number from 0 on");
            }
        } else if (kind == "key") {
            if (w.size() != 3 || (w[2] != "back" && w[2] != "home")) return fail("key needs 'back' or 'home'");
            e.type = w[2] == "back" ? ScriptEvent::Type::KeyBack : ScriptEvent::Type::KeyHome;
        } else if (kind == "deactivate" || kind == "activate" || kind == "memory") {
            if (w.size() != 2) return fail(kind + " takes no arguments");
            e.type = kind == "deactivate" ? ScriptEvent::Type::Deactivate
                     : kind == "activate"  ? ScriptEvent::Type::Activate
                                           : ScriptEvent::Type::Memory;
        } else if (kind == "resize") {
            if (w.size() != 4 || !parseNumber(w[2], e.width) || !parseNumber(w[3], e.height) || e.width < 0 || e.height < 0 ||
                e.width > 16384 || e.height > 16384)
                return fail("resize needs a width and a height");
            e.type = ScriptEvent::Type::Resize;
        } else if (kind == "visit") {
            if (w.size() != 3 || w[2].size() > 40 ||
                w[2].find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
                    std::string::npos)
                return fail("visit needs one place: letters, digits, '_' or '-', at most 40");
            e.type = ScriptEvent::Type::Visit;
            e.place = w[2];
        } else {
            return fail("unknown event " + quotedExcerpt(kind, 20));
        }
        r.events.push_back(e);
    }
    return r;
}

ScriptResult readInputScript(const std::string& path) {
    namespace fs = std::filesystem;
    ScriptResult r;
    auto fail = [&](const std::string& why) {
        r.error = path + ": " + why;
        return r;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return fail("no such file");
    if (fs::is_directory(status)) return fail("is a folder, not an input script");
    if (!fs::is_regular_file(status)) return fail("is not a regular file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail("cannot be read");
    // Shifting right by 20 turns bytes into MiB, so the message names 256.
    if (size > kMaxInputScriptBytes)
        return fail("is larger than " + std::to_string(kMaxInputScriptBytes >> 20) + " MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::string("cannot be read: ") + std::strerror(errno));
    // What it held when measured; no more, should it grow meanwhile.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read sets only the end and fail flags, which is no error here; bad() reports a real
    // read failure.
    if (in.bad()) return fail("cannot be read");
    // A file that shrank since it was measured gives fewer bytes, and the unread zero bytes must
    // not reach the parser.
    text.resize(static_cast<std::size_t>(in.gcount()));
    r = parseInputScript(text);
    if (!r.error.empty()) r.error = path + ": " + r.error;
    return r;
}

}  // namespace rt
