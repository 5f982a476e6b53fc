#pragma once
// Scripted input: one event a line, "FRAME down|move|up X Y [ID]" in stage
// pixels (ID "mouse" by default or a finger number), "FRAME key back|home",
// "FRAME deactivate", "FRAME activate", "FRAME resize W H", "FRAME memory" (a
// trace line "[memory] rss_kb=N" of the process's resident memory, for long
// runs that watch it), "FRAME visit PLACE" (handed to the program, which
// goes to the place a word of letters, digits, '_' and '-' names); '#'
// starts a comment.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct ScriptEvent {
    enum class Type { Down, Move, Up, KeyBack, KeyHome, Deactivate, Activate, Resize, Memory, Visit };
    int frame = 0;
    Type type = Type::Down;
    double x = 0, y = 0;
    int finger = -1;  // -1 for the mouse
    int width = 0, height = 0;
    std::string place;  // of a visit
    int line = 0;
};

struct ScriptResult {
    std::vector<ScriptEvent> events;  // in file order (frames never decrease)
    std::string error;                // "line N: ..." when refused
};

// A leading UTF-8 byte-order mark is skipped.
ScriptResult parseInputScript(std::string_view text);

// The largest script read from a file.
constexpr std::size_t kMaxInputScriptBytes = std::size_t{256} << 20;

// Reads and parses a script file; refuses what is not a regular file or is
// larger than kMaxInputScriptBytes ("PATH: ..." in error).
ScriptResult readInputScript(const std::string& path);

}  // namespace rt
