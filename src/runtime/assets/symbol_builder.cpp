/*
 * Turns symbol definitions into display nodes by recursion: a name is looked up, its definition
 * becomes a clip or an instance of a registered class, and that node is filled from the
 * definition's parts, which may lead to further definitions. Clips get factories instead of
 * finished children, so their part of the recursion runs later, frame by frame. The nesting count
 * and the pending definition are shared by these steps. Trouble is reported to the library, and
 * building goes on with a placeholder or a reduced node.
 */
#include "runtime/assets/symbol_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "runtime/display/text_field.h"

namespace rt {
namespace {

// Sets a text field up as the art's text; gives where the field stands in the part (the box
// around the text's anchor on its first baseline).
Point setUpText(TextField& field, const TextPart& text) {
    field.setMouseEnabled(false);
    field.setFormat(text.format);
    field.setText(text.text);
    // Auto-size is on just long enough to read the height the text needs; it must be off again
    // before the fixed box is set.
    field.setAutoSize(true);
    double height = field.boxHeight();
    field.setAutoSize(false);
    double width = text.width > 0 ? text.width : 8 * text.format.size;
    field.setBoxSize(width, height);
    // With an anchor at x 100 and a width of 60, the box starts at 100 minus the gutter for left,
    // 70 for centre, and 40 plus the gutter for right alignment.
    double left = text.anchor.x - TextField::kGutter;
    if (text.format.align == TextFormat::Align::Center) left = text.anchor.x - width / 2;
    if (text.format.align == TextFormat::Align::Right) left = text.anchor.x - width + TextField::kGutter;
    return {left, text.anchor.y - TextField::kGutter - field.baseline()};
}

}  // namespace

NodePtr SymbolBuilder::placeholder() {
    auto box = std::make_shared<Sprite>();
    Graphics& g = box->graphics();
    g.lineStyle(4, 0xFF00FF);
    g.drawRect(-40, -40, 80, 80);
    g.moveTo(-40, -40);
    g.lineTo(40, 40);
    g.moveTo(40, -40);
    g.lineTo(-40, 40);
    return box;
}

NodePtr SymbolBuilder::build(const std::string& name) {
    std::shared_ptr<const SymbolDef> def = library_.symbol(name);
    if (!def) {
        library_.reportMissing("symbol", name);
        return placeholder();
    }
    return buildDef(*def);
}

NodePtr SymbolBuilder::buildDef(const SymbolDef& def) {
    if (library_.refused(def)) return placeholder();
    // The library refuses art nested too deep; this holds for nesting that code adds while being built.
    if (nesting_ >= kMaxArtNesting) {
        problem(def, def.line, "building nests deeper than " + std::to_string(kMaxArtNesting) + " levels");
        return placeholder();
    }
    // Counts this level for as long as the call runs; the destructor takes it back on each way
    // out, exceptions included.
    struct Nest {
        int& n;
        explicit Nest(int& v) : n(++v) {}
        ~Nest() { --n; }
    } nest(nesting_);
    if (def.className.empty()) {
        auto clip = std::make_shared<MovieClip>();
        fill(*clip, def);
        return clip;
    }
    if (!ClassRegistry::instance().has(def.className))
        problem(def, def.line, "the class " + def.className + " is not registered");
    // Leaves the definition for buildClass to pick up while the registry creates the instance. A
    // lookup by class name could not find an inline group, which has no library name.
    pending_ = &def;
    NodePtr node = ClassRegistry::instance().create(def.className);
    pending_ = nullptr;
    return node;
}

// Uses the pending definition if it is for this class, otherwise the library symbol of that name.
// The pending one is cleared before filling, so that instances created by the parts don't take it
// for theirs.
void SymbolBuilder::buildClass(DisplayObject& instance, const std::string& className) {
    const SymbolDef* def = pending_ && pending_->className == className ? pending_ : nullptr;
    pending_ = nullptr;
    std::shared_ptr<const SymbolDef> linked;
    if (!def) {
        linked = library_.symbol(className);
        if (!linked || linked->className != className) return;  // a class without artwork
        def = linked.get();
    }
    fill(instance, *def);
}

void SymbolBuilder::fill(DisplayObject& node, const SymbolDef& def) {
    DisplayObjectContainer* container = node.asContainer();
    if (!container) {
        if (!def.parts.empty()) problem(def, def.line, "the class " + def.className + " cannot hold drawn children");
        return;
    }
    auto* clip = dynamic_cast<MovieClip*>(&node);
    if (!clip && def.frames > 0) problem(def, def.line, "the class " + def.className + " has no timeline");
    if (!clip) {
        // Without a timeline all parts become children at once, whatever frames they name.
        for (const Part& part : def.parts) container->addChild(buildPart(def, part));
        return;
    }
    int last = std::max(def.frames, 1);
    clip->setTotalFrames(last);
    // Children are built when their frames are entered, for as long as the library lives.
    std::shared_ptr<const SymbolDef> owner = def.shared_from_this();
    // The factories hold the builder weakly, as clips may outlive it, but own the definition,
    // which keeps the captured reference to the part valid. The definition must therefore itself
    // be held by a shared pointer.
    std::weak_ptr<SymbolBuilder> builder = weak_from_this();
    int depth = 0;
    for (const Part& part : def.parts) {
        auto make = [builder, owner, &part]() -> NodePtr {
            std::shared_ptr<SymbolBuilder> b = builder.lock();
            return b ? b->buildPart(*owner, part) : placeholder();
        };
        // In a clip of 10 frames, a part with {0, 0} spans 1 to 10 and one with {3, 5} keeps 3 to
        // 5. Depths count up in drawing order.
        MovieClip::Span span{part.frames.always() ? 1 : part.frames.first,
                             part.frames.always() ? last : part.frames.last, depth++, part.frameTransforms};
        clip->addTimelineChild(std::move(make), std::move(span));
    }
    for (const FrameLabel& label : def.labels) clip->addFrameLabel(label.frame, label.name);
    for (int frame : def.stops) clip->addFrameScript(frame, [clip] { clip->stop(); });
}

// The first source present decides: drawing, text, inline group, then symbol name.
NodePtr SymbolBuilder::buildPart(const SymbolDef& owner, const Part& part) {
    NodePtr node;
    Matrix transform = part.transform;
    if (part.drawing) {
        node = std::make_shared<DisplayObject>();
        node->setContent(part.drawing);
    } else if (part.text) {
        auto field = std::make_shared<TextField>();
        Point at = setUpText(*field, *part.text);
        // The box offset lies inside the part, so the part's own transform applies to it too.
        transform = transform * Matrix::translation(at.x, at.y);
        node = field;
    } else if (part.inner) {
        node = buildDef(*part.inner);
    } else {
        node = build(part.symbol);
    }
    node->setName(part.name);
    // A matrix the node can't take in full is reported, and the node is still returned.
    if (!node->setMatrix(transform)) problem(owner, part.line, "a skewed instance is drawn without its skew");
    return node;
}

void SymbolBuilder::problem(const SymbolDef& def, int line, const std::string& what) {
    library_.addProblem(def.file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace rt
