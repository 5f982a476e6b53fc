#pragma once
// SVG drawings as art, painted with librsvg. A drawing that cannot be read
// traces a line naming it and draws as nothing.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/art.h"

typedef struct _RsvgHandle RsvgHandle;

namespace rt {

class SvgArt final : public Art {
public:
    // `name` is what trace lines call the drawing (an asset name or a path).
    static std::shared_ptr<SvgArt> fromData(std::string_view svg, const std::string& name);
    static std::shared_ptr<SvgArt> fromFile(const std::string& path);

    ~SvgArt() override;

    bool ok() const { return handle_ != nullptr; }

    // The drawing's own size from the origin (its width and height, else its view box).
    Rect bounds(bool withStrokes = true) const override;
    void paint(cairo_t* cr) const override;

private:
    SvgArt(RsvgHandle* handle, std::string name);

    RsvgHandle* handle_;
    std::string name_;
    Rect size_;
};

}  // namespace rt
