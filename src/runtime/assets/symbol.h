#pragma once
// What the art files declare: symbols, and the parts each is built from.
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/geom.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/text_field.h"

namespace rt {

class Art;
struct SymbolDef;

// Art is refused (reported, and built as the placeholder) when its elements or
// symbols nest deeper than this, or one instance would make more instances than
// this counted over all its frames, or a symbol contains itself.
constexpr int kMaxArtNesting = 100;
constexpr long kMaxArtInstances = 200000;

// Frames a part shows on; {0, 0} is every frame.
struct FrameSpan {
    int first = 0;
    int last = 0;
    bool always() const { return first == 0; }
    bool covers(int frame) const { return always() || (frame >= first && frame <= last); }
    friend bool operator==(const FrameSpan&, const FrameSpan&) = default;
};

// A text the art marks as dynamic: a text field that code sets.
struct TextPart {
    std::string text;
    TextFormat format;
    Point anchor;       // the SVG x, y: the start, middle or end of the first baseline
    double width = 0;  // of the box (data-width), 0: eight times the font size
};

// One child of a symbol, in drawing order: a leaf drawing, an instance of a
// named symbol, or a structured group inside the file (an inline symbol).
struct Part {
    std::string name;                       // instance name (data-name), may be empty
    Matrix transform;                       // place in the parent (a drawing has its place inside)
    FrameSpan frames;
    std::shared_ptr<Art> drawing;           // a leaf drawing, or
    std::shared_ptr<const TextPart> text;   // a dynamic text, or
    std::string symbol;                     // the name of the symbol used, or
    std::shared_ptr<const SymbolDef> inner; // a group defined in place
    // A named part shown on consecutive frames: its transform on each frame of `frames` (empty: `transform` alone).
    std::vector<Matrix> frameTransforms;
    int line = 0;
};

struct SymbolDef : std::enable_shared_from_this<SymbolDef> {
    std::string id;         // its library name; empty for an inline group
    std::string className;  // qualified class linkage (data-class), may be empty
    int frames = 0;         // 0: not a timeline; N: a clip of N frames
    std::vector<FrameLabel> labels;
    std::vector<int> stops;  // frames where the clip stops (data-stops)
    bool refused = false;    // its art could not be read safely (reported); built as the placeholder
    std::vector<Part> parts;
    std::string file;
    int line = 0;

    std::string where() const { return file + ":" + std::to_string(line); }
};

}  // namespace rt
