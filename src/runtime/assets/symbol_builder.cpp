#include "runtime/assets/symbol_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/assets/asset_library.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace rt {
namespace {

// Sets position, scale and rotation from a matrix; false when it skews (the skew is dropped).
bool place(DisplayObject& node, const Matrix& m) {
    node.setPosition(m.tx, m.ty);
    double sx = std::hypot(m.a, m.b);
    double sy = sx > 0 ? m.determinant() / sx : std::hypot(m.c, m.d);
    node.setScaleX(sx);
    node.setScaleY(sy);
    node.setRotation(std::atan2(m.b, m.a) * 180 / std::numbers::pi);
    double dot = m.a * m.c + m.b * m.d;
    return std::abs(dot) <= 1e-9 * std::max(1.0, sx * std::abs(sy));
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
    if (std::find(building_.begin(), building_.end(), &def) != building_.end()) {
        problem(def, def.line, "the symbol " + def.id + " contains itself");
        return placeholder();
    }
    if (def.className.empty()) {
        auto clip = std::make_shared<MovieClip>();
        fill(*clip, def);
        return clip;
    }
    if (!ClassRegistry::instance().has(def.className))
        problem(def, def.line, "the class " + def.className + " is not registered");
    pending_ = &def;
    NodePtr node = ClassRegistry::instance().create(def.className);
    pending_ = nullptr;
    return node;
}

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
    building_.push_back(&def);
    int last = std::max(def.frames, 1);
    if (clip) clip->setTotalFrames(last);
    int depth = 0;
    for (const Part& part : def.parts) {
        NodePtr child = buildPart(def, part);
        if (clip) clip->addTimelineChild(child, part.frames.always() ? 1 : part.frames.first,
                                         part.frames.always() ? last : part.frames.last, depth++);
        else container->addChild(child);
    }
    if (clip)
        for (const FrameLabel& label : def.labels) clip->addFrameLabel(label.frame, label.name);
    building_.pop_back();
}

NodePtr SymbolBuilder::buildPart(const SymbolDef& owner, const Part& part) {
    NodePtr node;
    if (part.drawing) {
        node = std::make_shared<DisplayObject>();
        node->setContent(part.drawing);
    } else if (part.inner) {
        node = buildDef(*part.inner);
    } else {
        node = build(part.symbol);
    }
    node->setName(part.name);
    if (!place(*node, part.transform)) problem(owner, part.line, "a skewed instance is drawn without its skew");
    return node;
}

void SymbolBuilder::problem(const SymbolDef& def, int line, const std::string& what) {
    library_.addProblem(def.file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace rt
