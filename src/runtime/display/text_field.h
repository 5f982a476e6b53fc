#pragma once
// TextField: text in a box, laid out with Pango. The box has its own width and
// height (setting them resizes the box, not the text); with autoSize the box
// follows the text. Fallback fonts cover CJK and colour emoji; a family the
// machine lacks traces a line naming it and the default family is used.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/display_object.h"

namespace rt {

struct TextFormat {
    enum class Align { Left, Center, Right };
    std::string font = "Noto Sans CJK SC";
    double size = 12;               // pixels
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    Align align = Align::Left;
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextLayout;

class TextField : public InteractiveObject {
public:
    // The gutter between the box and the text.
    static constexpr double kGutter = 2;

    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);

    // The box; setting them does not scale.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double w, double h);
    // Size of the laid-out text, without the gutter.
    double textWidth() const;
    double textHeight() const;
    // From the top of the text (inside the gutter) down to its first baseline.
    double baseline() const;

private:
    void relayout();

    std::string text_;
    TextFormat format_;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    std::shared_ptr<TextLayout> layout_;
};

}  // namespace rt
