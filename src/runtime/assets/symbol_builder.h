#pragma once
// Builds display trees from symbol definitions. Every symbol and named group
// becomes a MovieClip (frame 1 only unless it has data-frames), or an instance
// of its linked class made through ClassRegistry; drawings become plain nodes
// showing their SVG. Children sit on the timeline on the frames they span and
// carry their instance names and transforms; a clip's children are built
// when their frames are entered (see movie_clip.h). A SymbolBuilder is held
// by a shared pointer: clips built from it build their children while it
// lives, and placeholders after.
#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/symbol.h"
#include "runtime/base/value.h"

namespace rt {

class AssetLibrary;
class DisplayObject;

class SymbolBuilder : public std::enable_shared_from_this<SymbolBuilder> {
public:
    explicit SymbolBuilder(AssetLibrary& library) : library_(library) {}

    // A new tree of the named symbol; a placeholder when it is unknown or refused (see AssetLibrary::refused).
    NodePtr build(const std::string& name);
    // Fills an instance that ClassRegistry made for a class from the class's symbol.
    void buildClass(DisplayObject& instance, const std::string& className);

    // The node shown in place of a missing symbol: an empty crossed frame.
    static NodePtr placeholder();

private:
    NodePtr buildDef(const SymbolDef& def);
    NodePtr buildPart(const SymbolDef& owner, const Part& part);
    void fill(DisplayObject& node, const SymbolDef& def);
    void problem(const SymbolDef& def, int line, const std::string& what);

    AssetLibrary& library_;
    int nesting_ = 0;  // definitions being built now, one inside the other
    // The definition the next ClassRegistry build of a class is for (inline groups).
    const SymbolDef* pending_ = nullptr;
};

}  // namespace rt
