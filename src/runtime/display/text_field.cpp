/*
 * Keeps a text field's Pango layout and its box in step. The setters store their value and call
 * relayout(), which passes text, format and wrap width to the TextLayout and, with autoSize,
 * measures the result to size the box. The field shows that same TextLayout as its content, so the
 * sizes it reports and the text it paints come from one layout. The installed font families are
 * read once per process and serve only to trace a missing font.
 */
#include "runtime/display/text_field.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "runtime/base/trace.h"

namespace rt {

namespace {

std::string lowered(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a non-ASCII name can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The font families the machine has, lower-cased.
const std::set<std::string>& installedFamilies() {
    static const std::set<std::string> families = [] {
        std::set<std::string> names;
        PangoFontFamily** list = nullptr;
        int n = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &n);
        for (int i = 0; i < n; ++i) names.insert(lowered(pango_font_family_get_name(list[i])));
        // The caller owns the array but not the families in it, so only the array is freed.
        g_free(list);
        return names;
    }();
    return families;
}

// Traces a missing family once; Pango falls back to another one.
void checkFamily(const std::string& family) {
    static std::set<std::string> reported;
    // insert().second is false for a family already reported. The installed lookup ignores case,
    // the reported set does not, so two spellings of one missing family trace twice.
    if (installedFamilies().count(lowered(family)) || !reported.insert(family).second) return;
    trace("TextField: font '" + family + "' is not installed; using a fallback font");
}

PangoAlignment pangoAlign(TextFormat::Align a) {
    switch (a) {
        case TextFormat::Align::Center: return PANGO_ALIGN_CENTER;
        case TextFormat::Align::Right: return PANGO_ALIGN_RIGHT;
        case TextFormat::Align::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

// The laid-out text of a field as art: its box, the text drawn inside the gutter and clipped to the box.
class TextLayout final : public Art {
public:
    TextLayout() {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        layout_ = pango_layout_new(context);
        // The layout holds its own reference to the context, so this one can go at once.
        g_object_unref(context);
    }
    ~TextLayout() override { g_object_unref(layout_); }

    void set(const std::string& text, const TextFormat& format, double wrapWidth, Rect box) {
        checkFamily(format.font);
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, format.font.c_str());
        // An absolute size is in device units, not points, which makes format.size pixels: 12
        // becomes 12 * 1024 = 12288 Pango units.
        pango_font_description_set_absolute_size(desc, format.size * PANGO_SCALE);
        pango_font_description_set_weight(desc, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(layout_, text.c_str(), -1);
        pango_layout_set_alignment(layout_, pangoAlign(format.align));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        // A width of -1 turns wrapping off. A wrap width of 0 counts as that too, so a
        // word-wrapped box no wider than its two gutters is laid out unwrapped.
        pango_layout_set_width(layout_, wrapWidth > 0 ? int(wrapWidth * PANGO_SCALE) : -1);
        color_ = format.color;
        align_ = format.align;
        wraps_ = wrapWidth > 0;
        box_ = box;
        changed();
    }
    // Size of the text itself.
    Rect textExtent() const {
        PangoRectangle logical;
        // The logical extents cover the full line height, not just the inked pixels, so an empty
        // text still measures one line.
        pango_layout_get_pixel_extents(layout_, nullptr, &logical);
        return {double(logical.x), double(logical.y), double(logical.width), double(logical.height)};
    }
    double baseline() const { return pango_layout_get_baseline(layout_) / double(PANGO_SCALE); }
    void setBox(Rect box) {
        box_ = box;
        changed();
    }

    Rect bounds(bool) const override { return box_; }
    void paint(cairo_t* cr) const override {
        cairo_save(cr);
        cairo_rectangle(cr, box_.x, box_.y, box_.width, box_.height);
        cairo_clip(cr);
        setSourceColor(cr, color_);
        cairo_move_to(cr, TextField::kGutter + alignOffset(), TextField::kGutter);
        // Fits the layout to the transformation and font options of this cairo context, which can
        // differ from those it was measured with.
        pango_cairo_update_layout(cr, layout_);
        pango_cairo_show_layout(cr, layout_);
        cairo_restore(cr);
    }
    // The whole box takes the pointer, as text fields do.
    bool hitTest(double x, double y) const override { return box_.contains(x, y); }

private:
    // Pango aligns wrapped text within its width; a single unwrapped line is placed here.
    double alignOffset() const {
        if (wraps_ || align_ == TextFormat::Align::Left) return 0;
        // A box 100 wide with text 40 wide leaves 100 - 4 - 40 = 56: centred text moves by 28,
        // right-aligned by 56. Text wider than the room gives a negative offset and is clipped by
        // paint().
        double room = box_.width - 2 * TextField::kGutter - textExtent().width;
        return align_ == TextFormat::Align::Center ? room / 2 : room;
    }

    PangoLayout* layout_;
    std::uint32_t color_ = 0;
    TextFormat::Align align_ = TextFormat::Align::Left;
    bool wraps_ = false;
    Rect box_;
};

TextField::TextField() : layout_(std::make_shared<TextLayout>()) {
    relayout();
    setContent(layout_);
}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    relayout();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    relayout();
}

void TextField::setAutoSize(bool v) {
    autoSize_ = v;
    relayout();
}

void TextField::setBoxSize(double w, double h) {
    // Negative sizes become 0. With autoSize on, relayout() replaces the height given here, and
    // the width too unless the text wraps.
    boxWidth_ = std::max(0.0, w);
    boxHeight_ = std::max(0.0, h);
    relayout();
}

double TextField::textWidth() const { return layout_->textExtent().width; }
double TextField::textHeight() const { return layout_->textExtent().height; }
double TextField::baseline() const { return layout_->baseline(); }

void TextField::relayout() {
    double wrapWidth = wordWrap_ ? std::max(0.0, boxWidth_ - 2 * kGutter) : 0;
    layout_->set(text_, format_, wrapWidth, {0, 0, boxWidth_, boxHeight_});
    if (autoSize_) {
        // Text can be measured only once it is laid out, so the box is corrected in a second step.
        // A wrapped field keeps its width, which decides the line breaks, and only its height
        // follows: text 30 high gives a box 34 high.
        Rect text = layout_->textExtent();
        if (!wordWrap_) boxWidth_ = text.width + 2 * kGutter;
        boxHeight_ = text.height + 2 * kGutter;
        layout_->setBox({0, 0, boxWidth_, boxHeight_});
    }
    invalidate();
}

}  // namespace rt
