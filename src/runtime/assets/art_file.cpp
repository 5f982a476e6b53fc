/*
 * Reads an SVG text into symbol definitions made of parts, along with a list of problems found on
 * the way. The Reader first gathers the definitions shared by the whole file, then reads each
 * symbol; that order matters, since the gathered ids decide which use elements are instances and
 * the gathered text goes into each drawing. Within a symbol, elements that carry structure become
 * parts of their own, while plain neighbours between them are joined into one drawing. Most faults
 * are noted with file and line and reading goes on with a fallback.
 */
#include "runtime/assets/art_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "runtime/assets/svg_fragment.h"
#include "runtime/assets/svg_transform.h"
#include "runtime/base/file.h"
#include "runtime/base/parse.h"

namespace rt {
namespace {

// Children also include text nodes, which have no element name and are passed over by the walks
// below.
bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// The view points into the document's own memory, so it must not outlive the document.
std::string_view nameOf(const pugi::xml_node& n) { return n.name(); }

// The raw format adds no indentation or line breaks. The result is both glued into drawings and
// compared by sameContent.
std::string serialize(const pugi::xml_node& n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

// The target of a <use>, without its '#'.
std::string useTarget(const pugi::xml_node& use) {
    // A plain href wins over the older xlink:href. A missing attribute reads as an empty string,
    // so an element with neither gives an empty target.
    std::string_view href = use.attribute("href").as_string();
    if (href.empty()) href = use.attribute("xlink:href").as_string();
    if (!href.empty() && href.front() == '#') href.remove_prefix(1);
    return std::string(href);
}

// Accepts digits that fill the whole text and make at least 1: "3px", "+3", "0", an empty text and
// a number too large for int all give nothing.
std::optional<int> positiveInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v < 1) return std::nullopt;
    return v;
}

// A coordinate: the whole text a finite number.
std::optional<double> finiteNumber(std::string_view s) {
    // The plus sign is dropped before parsing, so "+1.5" is read as "1.5".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    if (!parseNumber(s, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Returns a view into the caller's text. The casts to unsigned char matter for bytes above 127, as
// in UTF-8, because isspace is undefined for negative values.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// "#RGB", "#RRGGBB", black or white.
std::optional<std::uint32_t> colour(std::string_view s) {
    if (s == "black") return 0x000000;
    if (s == "white") return 0xFFFFFF;
    // The lengths 4 and 7 include the '#'.
    if (s.empty() || s.front() != '#' || (s.size() != 4 && s.size() != 7)) return std::nullopt;
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    // Each short digit is doubled by its factor: "#1AF" is read as 0x1AF and becomes 0x11AAFF.
    if (s.size() == 4) v = ((v >> 8) & 0xF) * 0x110000 | ((v >> 4) & 0xF) * 0x1100 | (v & 0xF) * 0x11;
    return v;
}

// How deep elements nest below n (its children are at 1), walked without recursion; stops counting past `limit`.
int nestingBelow(const pugi::xml_node& n, int limit) {
    // depth is the level of the node at hand, most the deepest level seen. Passing the limit ends
    // the walk at once, so the result is at most limit + 1.
    int depth = 1, most = 0;
    pugi::xml_node at = n.first_child();
    while (at && most <= limit) {
        most = std::max(most, depth);
        if (at.first_child()) {
            at = at.first_child();
            ++depth;
            continue;
        }
        // A node without children is left by climbing to the nearest ancestor that has a next
        // sibling. Arriving back at n means the whole subtree was seen.
        while (at != n && !at.next_sibling()) {
            at = at.parent();
            --depth;
        }
        at = at == n ? pugi::xml_node() : at.next_sibling();
    }
    return most;
}

// "3" or "2-5".
std::optional<FrameSpan> parseSpan(std::string_view s) {
    // Without a dash the first substr covers the whole text and both ends are the same: "3" gives
    // 3 to 3, "2-5" gives 2 to 5, and "5-2" is refused.
    std::size_t dash = s.find('-');
    std::optional<int> first = positiveInt(s.substr(0, dash));
    std::optional<int> last = dash == std::string_view::npos ? first : positiveInt(s.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return FrameSpan{*first, *last};
}

// Text fit for a quoted attribute value.
std::string escaped(std::string_view text) {
    // The apostrophe and '>' may stay, since the value is put between double quotes.
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

std::string svgMatrix(const Matrix& m) {
    std::ostringstream out;
    // The stream's default of six digits would turn 1234.5678 into 1234.57 and shift the drawing.
    out.precision(10);
    out << "matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ')';
    return out.str();
}

// Turns byte offsets into line numbers by a binary search over the positions of the line breaks.
// Offsets must refer to the same text the table was built from.
class LineTable {
public:
    explicit LineTable(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks_.push_back(static_cast<std::ptrdiff_t>(i));
    }
    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) - breaks_.begin());
    }

private:
    std::vector<std::ptrdiff_t> breaks_;
};

// Serves one file. It holds references to the path and the result, and handles to nodes of the
// parsed document, so all three must outlive it.
class Reader {
public:
    Reader(std::string_view text, const std::string& path, ArtFile& out) : path_(path), lines_(text), out_(out) {}

    void read(const pugi::xml_node& root) {
        if (nameOf(root) != "svg") {
            problem(root, "the root element is not <svg>");
            return;
        }
        collectDefinitions(root);
        for (pugi::xml_node n : root.children()) {
            if (!isElement(n)) continue;
            // Symbols are looked for at the top level and directly inside a top-level defs. A
            // top-level group counts as a symbol if it has an id; a group inside defs does not.
            if (nameOf(n) == "defs") {
                for (pugi::xml_node s : n.children("symbol")) readSymbol(s);
            } else if (nameOf(n) == "symbol" || (nameOf(n) == "g" && n.attribute("id"))) {
                readSymbol(n);
            }
        }
    }

private:
    // Works for nodes of the parsed document. A node copied into another document has no offset in
    // the text, which is why drawingPart is handed a line number.
    int line(const pugi::xml_node& n) const { return lines_.lineAt(n.offset_debug()); }
    std::string where(const pugi::xml_node& n) const { return path_ + ":" + std::to_string(line(n)); }

    // Records the problem and returns; the caller chooses what to use instead or what to leave
    // out.
    void problem(const pugi::xml_node& n, const std::string& what) {
        out_.problems.push_back(where(n) + ": " + what);
    }

    // The root's namespaces and every definition outside the symbols, shared
    // by all drawings of the file.
    void collectDefinitions(const pugi::xml_node& root) {
        // The svg element is left open here, as the body of each drawing follows it. Of the root's
        // attributes only the namespace declarations are copied, so that prefixed names such as
        // xlink:href keep their meaning in the pieces cut out of the file.
        std::string prologue = "<svg";
        for (pugi::xml_attribute a : root.attributes()) {
            std::string_view name = a.name();
            if (name.starts_with("xmlns")) prologue += " " + std::string(name) + "=\"" + escaped(a.value()) + "\"";
        }
        prologue += " overflow=\"visible\"><defs>";
        // Finds defs at any depth, including those inside symbols and those with a namespace
        // prefix. readParts can therefore skip them.
        for (pugi::xpath_node d : root.select_nodes("//*[local-name()='defs']")) {
            for (pugi::xml_node n : d.node().children()) {
                // Symbols stay out of the shared text and out of defIds_, so a use that points at
                // one becomes an instance.
                if (!isElement(n) || nameOf(n) == "symbol") continue;
                prologue += serialize(n);
                if (n.attribute("id")) defIds_.insert(n.attribute("id").value());
            }
        }
        prologue += "</defs>";
        for (pugi::xml_node s : root.children("style")) prologue += serialize(s);
        prologue_ = std::make_shared<const std::string>(std::move(prologue));
    }

    // A use of an id from defs is drawn like any shape; any other target is taken for a symbol,
    // even if this file does not define it. With a path "leaf" in defs, a use of "#leaf" is drawn
    // and a use of "#door" becomes an instance.
    bool isInstanceUse(const pugi::xml_node& n) const {
        return nameOf(n) == "use" && !defIds_.count(useTarget(n));
    }

    // Whether the element builds nodes rather than being drawn as it is.
    bool structural(const pugi::xml_node& n) const { return n.attribute("data-frame") || builds(n); }

    // The same, leaving out the element's own data-frame.
    bool builds(const pugi::xml_node& n) const {
        // One such element deep inside makes all the groups around it structural, because a group
        // drawn as a whole would swallow it. data-dynamic is not tested here, so a text with that
        // attribute alone stays part of a drawing.
        if (isInstanceUse(n)) return true;
        for (const char* a : {"data-name", "data-class", "data-frames"})
            if (n.attribute(a)) return true;
        for (pugi::xml_node c : n.children())
            if (isElement(c) && structural(c)) return true;
        return false;
    }

    // A missing attribute counts as 0 without a word; an unreadable one also gives 0 but is
    // reported.
    double coordinate(const pugi::xml_node& n, const char* name) {
        pugi::xml_attribute a = n.attribute(name);
        if (!a) return 0;
        if (std::optional<double> v = finiteNumber(a.value())) return *v;
        problem(n, "bad " + std::string(name) + " \"" + a.value() + "\"");
        return 0;
    }

    // An unreadable transform is reported and replaced by a default Matrix, so the element is
    // kept.
    Matrix transformOf(const pugi::xml_node& n) {
        std::optional<Matrix> m = parseSvgTransform(n.attribute("transform").as_string());
        if (m) return *m;
        problem(n, "bad transform \"" + std::string(n.attribute("transform").as_string()) + "\"");
        return {};
    }

    void readSymbol(const pugi::xml_node& n) {
        auto def = std::make_shared<SymbolDef>();
        def->id = n.attribute("id").as_string();
        if (def->id.empty()) {
            problem(n, "a symbol without an id");
            return;
        }
        // Must come before readBody: the functions it leads to call themselves once per level, and
        // a deeply nested file could exhaust the stack.
        int nesting = nestingBelow(n, kMaxArtNesting);
        if (nesting > kMaxArtNesting) {
            problem(n, "the symbol " + def->id + " is refused: its elements nest more than " +
                           std::to_string(kMaxArtNesting) + " levels deep (the limit)");
            // A refused symbol still goes into the list with its id and place, but has no parts.
            def->file = path_;
            def->line = line(n);
            def->refused = true;
        } else {
            readBody(n, *def);
        }
        out_.symbols.push_back(std::move(def));
    }

    // Linkage, frames and parts of a symbol or of a structured group.
    void readBody(const pugi::xml_node& n, SymbolDef& def) {
        def.file = path_;
        def.line = line(n);
        def.className = n.attribute("data-class").as_string();
        // The frame count has to be known before parts and stops are read, as both are checked
        // against it. An unreadable count leaves the default in place.
        if (pugi::xml_attribute frames = n.attribute("data-frames")) {
            std::optional<int> count = positiveInt(frames.value());
            if (count) def.frames = *count;
            else problem(n, "bad data-frames \"" + std::string(frames.value()) + "\"");
        }
        readParts(n, def, FrameSpan{}, Matrix{}, true);
        if (pugi::xml_attribute stops = n.attribute("data-stops")) readStops(n, stops.value(), def);
    }

    // "all", or a comma list of frames.
    void readStops(const pugi::xml_node& n, std::string_view text, SymbolDef& def) {
        if (def.frames == 0) {
            problem(n, "data-stops belongs on a symbol or group with data-frames");
            return;
        }
        // Collected aside and handed over at the end, so one bad entry leaves def.stops untouched.
        // With 5 frames, "all" gives 1 to 5 and "2, 4" gives 2 and 4, while "2,6" and "2," are
        // reported. Order and repeats are kept as written.
        std::vector<int> stops;
        if (text == "all") {
            for (int f = 1; f <= def.frames; ++f) stops.push_back(f);
        } else {
            while (true) {
                std::size_t comma = text.find(',');
                std::string_view item = text.substr(0, comma);
                while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
                while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
                std::optional<int> frame = positiveInt(item);
                if (!frame || *frame > def.frames) {
                    problem(n, "bad data-stops \"" + std::string(n.attribute("data-stops").value()) + "\" (frames 1.." +
                                   std::to_string(def.frames) + ", or all)");
                    return;
                }
                stops.push_back(*frame);
                if (comma == std::string_view::npos) break;
                text.remove_prefix(comma + 1);
            }
        }
        def.stops = std::move(stops);
    }

    // Appends the children of parent to def in document order. Plain siblings pile up in run until
    // a structural one comes, so two paths, a named group and another path give three parts: a
    // drawing, the group, a drawing. top is true for the direct children of a symbol or structured
    // group, the one place where data-frame is allowed.
    void readParts(const pugi::xml_node& parent, SymbolDef& def, FrameSpan span, const Matrix& place, bool top) {
        std::string run;
        int runLine = 0;
        // Called before each structural child and once at the end; without it the drawing would
        // land after elements it should lie beneath. The clear is needed because a moved-from
        // string has no defined content.
        auto flush = [&] {
            if (run.empty()) return;
            def.parts.push_back(drawingPart(std::move(run), span, place, runLine));
            run.clear();
        };
        for (pugi::xml_node c : parent.children()) {
            if (!isElement(c) || nameOf(c) == "defs") continue;
            // Tested before structural(), which is also true for data-frame and would send the
            // element to readPart without its frames.
            if (c.attribute("data-frame")) {
                flush();
                readFrameGroup(c, def, place, top);
            } else if (structural(c)) {
                flush();
                addPart(def, readPart(c, span, place), c);
            } else {
                // A joined drawing is reported under the line of its first element.
                if (run.empty()) runLine = line(c);
                run += serialize(c);
            }
        }
        flush();
    }

    Part drawingPart(std::string body, FrameSpan span, const Matrix& place, int at) {
        // The placement of a frame group is written into the drawing itself, because the Part made
        // here is given no transform.
        if (place != Matrix{}) body = "<g transform=\"" + svgMatrix(place) + "\">" + body + "</g>";
        std::string origin = path_ + ":" + std::to_string(at);
        return Part{.frames = span, .drawing = std::make_shared<SvgFragment>(prologue_, std::move(body), origin),
                    .line = at};
    }

    void readFrameGroup(const pugi::xml_node& g, SymbolDef& def, const Matrix& place, bool top) {
        std::string_view text = g.attribute("data-frame").value();
        std::optional<FrameSpan> span = parseSpan(text);
        // Each of the three refusals drops the whole element. A data-frame inside another frame
        // group arrives with top false and is refused too.
        if (!top || def.frames == 0) {
            problem(g, "data-frame belongs on a direct child of a symbol with data-frames");
        } else if (!span) {
            problem(g, "bad data-frame \"" + std::string(text) + "\"");
        } else if (span->last > def.frames) {
            problem(g, "frame " + std::string(text) + " is out of range (the symbol has " +
                           std::to_string(def.frames) + " frames)");
        } else {
            // The label marks the first frame of the span: on "4-9" it names frame 4.
            if (pugi::xml_attribute label = g.attribute("data-label"))
                def.labels.push_back({label.value(), span->first});
            // A group makes no part itself: its children go straight into def, on its frames and
            // with its transform folded into place. Any other element becomes one part or one
            // drawing. builds() is asked rather than structural(), which would be true for each
            // element here because of its data-frame. The drawing keeps its own transform in its
            // text, so place alone is passed on.
            if (nameOf(g) == "g") readParts(g, def, *span, place * transformOf(g), false);
            else if (builds(g)) addPart(def, readPart(g, *span, place), g);
            else def.parts.push_back(drawingPart(serialize(g), *span, place, line(g)));
        }
    }

    // A named part on the frames right after those of the last part of its name, showing the same
    // thing, is that part moving on: one child whose transform follows each frame.
    void addPart(SymbolDef& def, Part part, const pugi::xml_node& n) {
        // Unnamed parts, parts on all frames and dynamic texts are not candidates for joining.
        if (part.name.empty() || part.frames.always() || part.text) {
            def.parts.push_back(std::move(part));
            return;
        }
        // Remembers the index the part will get from the push_back below. An index stays right
        // when the vector grows, where a pointer would not.
        auto [it, fresh] = lastNamed_[&def].try_emplace(part.name, def.parts.size(), n);
        if (!fresh) {
            Part& before = def.parts[it->second.first];
            // Joins if the new part starts right after the old one ends. Frames 1-3 at transform A
            // followed by frame 4 at transform B become one part on 1-4 with the list A, A, A, B.
            if (before.frames.last + 1 == part.frames.first && sameContent(it->second.second, n)) {
                auto& moves = before.frameTransforms;
                // An empty list means the part has not moved so far, so the frames it already
                // covers are filled in first. From then on the list holds one transform per frame,
                // which is why frames.last is raised only after both insertions.
                if (moves.empty())
                    moves.assign(std::size_t(before.frames.last - before.frames.first + 1), before.transform);
                moves.insert(moves.end(), std::size_t(part.frames.last - part.frames.first + 1), part.transform);
                before.frames.last = part.frames.last;
                it->second.second = n;
                return;
            }
            // After a gap in the frames or a change of content a new part begins, and later ones
            // are compared with that.
            it->second = {def.parts.size(), n};
        }
        def.parts.push_back(std::move(part));
    }

    // Whether two elements show the same thing, wherever they stand.
    bool sameContent(const pugi::xml_node& a, const pugi::xml_node& b) const {
        // Instances are compared by target alone, since their x, y and transform only say where
        // they stand.
        if (isInstanceUse(a) || isInstanceUse(b))
            return isInstanceUse(a) && isInstanceUse(b) && useTarget(a) == useTarget(b);
        auto bare = [](const pugi::xml_node& n) {
            // Works on a copy, as the attributes must stay in the document. For elements other
            // than instances x and y are part of the comparison.
            pugi::xml_document copy;
            pugi::xml_node e = copy.append_copy(n);
            for (const char* attr : {"transform", "data-frame", "data-label"}) e.remove_attribute(attr);
            return serialize(e);
        };
        return nameOf(a) == nameOf(b) && bare(a) == bare(b);
    }

    // The properties of a text from its attributes and its style attribute (which wins, as in CSS).
    std::map<std::string, std::string> textProperties(const pugi::xml_node& n) {
        // Attributes go in first so that the style declarations overwrite them. Style properties
        // outside the five names are stored as well, and readText passes over them.
        std::map<std::string, std::string> props;
        for (const char* name : {"font-family", "font-size", "font-weight", "fill", "text-anchor"})
            if (pugi::xml_attribute a = n.attribute(name)) props[name] = a.value();
        std::string_view style = n.attribute("style").as_string();
        while (!style.empty()) {
            std::size_t end = style.find(';');
            std::string_view decl = style.substr(0, end);
            std::size_t colon = decl.find(':');
            if (colon != std::string_view::npos) props[std::string(trimmed(decl.substr(0, colon)))] =
                std::string(trimmed(decl.substr(colon + 1)));
            // The last declaration needs no semicolon; an empty rest ends the loop.
            style = end == std::string_view::npos ? std::string_view{} : style.substr(end + 1);
        }
        return props;
    }

    std::shared_ptr<const TextPart> readText(const pugi::xml_node& n) {
        auto text = std::make_shared<TextPart>();
        std::string content;
        // Takes text at any depth, so the words inside tspan elements are joined to the rest.
        for (pugi::xpath_node t : n.select_nodes(".//text()")) content += t.node().value();
        // Runs of white space show as one space, none at the ends.
        bool space = false;
        // A space is held back until another character follows, and is not noted before the first
        // one: "  Good \n morning " becomes "Good morning".
        for (char c : content) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                space = !text->text.empty();
                continue;
            }
            if (space) text->text += ' ';
            space = false;
            text->text += c;
        }
        text->anchor = {coordinate(n, "x"), coordinate(n, "y")};
        if (n.attribute("data-width")) text->width = coordinate(n, "data-width");
        TextFormat& f = text->format;
        // A bad size or fill is reported and leaves the format's value as it was; a bad
        // text-anchor is reported and aligned left.
        for (const auto& [name, value] : textProperties(n)) {
            bool ok = true;
            if (name == "font-family") {
                // The first family of the list counts, without its quotes. A generic one such as
                // serif names no particular font, so the format keeps its default.
                std::string_view first = trimmed(std::string_view(value).substr(0, value.find(',')));
                if (first.size() >= 2 && (first.front() == '\'' || first.front() == '"')) first = first.substr(1, first.size() - 2);
                static const std::set<std::string_view> generic{"serif", "sans-serif", "monospace", "cursive",
                                                                "fantasy", "system-ui"};
                if (!first.empty() && !generic.count(first)) f.font = std::string(first);
            } else if (name == "font-size") {
                std::string_view size = value;
                // "24px" and "24" both give 24.
                if (size.ends_with("px")) size.remove_suffix(2);
                std::optional<double> px = finiteNumber(trimmed(size));
                ok = px && *px > 0;
                if (ok) f.size = *px;
            } else if (name == "font-weight") {
                int weight = 0;
                // Numbers from 600 up are bold. Any other word or number is plain and is not
                // reported.
                f.bold = value == "bold" || value == "bolder" || (parseNumber(value, weight) && weight >= 600);
            } else if (name == "fill") {
                std::optional<std::uint32_t> rgb = colour(value);
                ok = rgb.has_value();
                if (ok) f.color = *rgb;
            } else if (name == "text-anchor") {
                ok = value == "start" || value == "middle" || value == "end";
                f.align = value == "middle" ? TextFormat::Align::Center
                          : value == "end"  ? TextFormat::Align::Right
                                            : TextFormat::Align::Left;
            }
            if (!ok) problem(n, "bad " + name + " \"" + value + "\" of a dynamic text");
        }
        return text;
    }

    // Makes the part for one structural element, in one of three kinds: an instance that names its
    // symbol, a dynamic text, or a definition of its own held in inner.
    Part readPart(const pugi::xml_node& n, FrameSpan span, const Matrix& place) {
        Part part{.name = n.attribute("data-name").as_string(), .transform = place * transformOf(n), .frames = span,
                  .line = line(n)};
        if (isInstanceUse(n)) {
            part.symbol = useTarget(n);
            // SVG applies the x and y of a use inside its transform, so the translation is
            // multiplied on the right.
            part.transform = part.transform * Matrix::translation(coordinate(n, "x"), coordinate(n, "y"));
            return part;
        }
        // The x and y of a text go into its anchor, not into the transform.
        if (nameOf(n) == "text" && n.attribute("data-dynamic").as_bool()) {
            part.text = readText(n);
            return part;
        }
        auto inner = std::make_shared<SymbolDef>();
        if (nameOf(n) == "g") {
            // The group gets its own SymbolDef, so data-frame elements inside it are checked
            // against its data-frames and not those of the symbol around it.
            readBody(n, *inner);
        } else {
            // A named leaf element: a group holding its own drawing.
            inner->file = path_;
            inner->line = part.line;
            inner->className = n.attribute("data-class").as_string();
            // The leaf is copied so that attributes can be removed. Its transform is already in
            // part.transform and would otherwise be applied twice.
            pugi::xml_document copy;
            pugi::xml_node leaf = copy.append_copy(n);
            for (const char* a : {"transform", "data-name", "data-class", "data-frame", "data-dynamic"})
                leaf.remove_attribute(a);
            inner->parts.push_back(drawingPart(serialize(leaf), FrameSpan{}, Matrix{}, part.line));
        }
        part.inner = std::move(inner);
        return part;
    }

    const std::string& path_;
    LineTable lines_;
    ArtFile& out_;
    // Null until collectDefinitions has run; afterwards the drawings of the file share this one
    // string.
    std::shared_ptr<const std::string> prologue_;
    // Ids of the direct children of defs, which tell a drawn use from an instance.
    std::set<std::string> defIds_;
    // Per symbol or group: the part last read under each instance name, and its element.
    std::map<const SymbolDef*, std::map<std::string, std::pair<std::size_t, pugi::xml_node>>> lastNamed_;
};

}  // namespace

ArtFile parseArtFile(std::string_view text, const std::string& path) {
    ArtFile out;
    pugi::xml_document doc;
    // load_buffer parses a copy, so text stays unchanged and the offsets pugixml reports fit a
    // LineTable built from it.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    // Malformed XML gives one problem at the place where parsing stopped and no symbols, even if
    // some of the text before it was readable.
    if (!parsed) {
        LineTable lines(text);
        out.problems.push_back(path + ":" + std::to_string(lines.lineAt(parsed.offset)) + ": malformed SVG (" +
                               parsed.description() + ")");
        return out;
    }
    Reader(text, path, out).read(doc.document_element());
    return out;
}

// A file that cannot be read comes back as a result with one problem, without a line number, so
// callers handle it like any other fault.
ArtFile loadArtFile(const std::string& path) {
    std::optional<std::string> data = readFile(path);
    if (!data) return ArtFile{{}, {path + ": cannot be read"}};
    return parseArtFile(*data, path);
}

}  // namespace rt
