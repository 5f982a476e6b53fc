#pragma once
// A leaf drawing of a symbol: a run of plain SVG elements cut out of an art
// file, with the file's shared definitions (gradients, filters, styles). It is
// read by librsvg on first use and then kept; every instance of the symbol
// shares it, and so shares its rasters.
#include <memory>
#include <string>

#include "runtime/display/art.h"

typedef struct _RsvgHandle RsvgHandle;

namespace rt {

class SvgFragment final : public Art {
public:
    // `prologue` opens the document (the root element and its definitions);
    // `body` is the drawing; `where` names it in trace lines (path:line).
    SvgFragment(std::shared_ptr<const std::string> prologue, std::string body, std::string where);
    ~SvgFragment() override;

    const std::string& where() const { return where_; }
    // The whole document handed to librsvg.
    std::string document() const;

    // The drawn extent in the symbol's coordinates (with strokes: ink, without: geometry).
    Rect bounds(bool withStrokes = true) const override;
    void paint(cairo_t* cr) const override;

private:
    RsvgHandle* handle() const;

    std::shared_ptr<const std::string> prologue_;
    std::string body_;
    std::string where_;
    mutable RsvgHandle* handle_ = nullptr;
    mutable bool read_ = false;
    mutable Rect ink_, logical_;
};

}  // namespace rt
