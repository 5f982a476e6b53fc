#pragma once
// The asset library: symbols from the SVG files under <root>/art/, pictures
// <root>/pictures/NAME.png and sounds <root>/sounds/NAME.ogg, all by name.
// The whole folder is indexed by load(); a drawing is read by librsvg when it
// is first drawn. A name that is not in the library is traced once
// ("[assets] missing symbol NAME") and gives an empty placeholder.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/assets/symbol.h"
#include "runtime/assets/symbol_builder.h"
#include "runtime/base/value.h"

namespace rt {

class BitmapData;

class AssetLibrary {
public:
    AssetLibrary() = default;
    explicit AssetLibrary(const std::string& rootDir) { load(rootDir); }
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    // Indexes the folder, replacing what was indexed before; false when it is
    // not a folder. Problems are traced and kept (problems()).
    bool load(const std::string& rootDir);
    // Indexes one art file alone (a skin of its own clips, no pictures or
    // sounds), replacing what was indexed before; false when it cannot be read.
    bool loadFile(const std::string& svgPath);
    const std::string& root() const { return root_; }

    // A symbol is named by its id and, when linked to a class, by the class's qualified name.
    bool hasSymbol(const std::string& name) const { return symbols_.count(name) != 0; }
    std::shared_ptr<const SymbolDef> symbol(const std::string& name) const;
    // Whether some artwork links the class: a symbol or a group drawn in place.
    bool linksClass(const std::string& className) const { return linkedClasses_.count(className) != 0; }
    // The ids of every symbol, sorted.
    std::vector<std::string> symbolIds() const;

    // A new tree of the symbol (see symbol_builder.h); a placeholder when unknown.
    NodePtr instantiate(const std::string& name) { return builder_->build(name); }
    // Makes this library build the drawn content of every class made through
    // ClassRegistry (assets() does so itself); undone when it is destroyed.
    void useForClasses();

    bool hasPicture(const std::string& name) const { return pictures_.count(name) != 0; }
    bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }
    // The file of a picture or sound; empty (traced once) when unknown.
    std::string picturePath(const std::string& name) const;
    std::string soundPath(const std::string& name) const;
    // The picture's pixels, read once and shared; a magenta square when unknown or unreadable.
    std::shared_ptr<BitmapData> picture(const std::string& name);

    // Whether a symbol is built as the placeholder (see kMaxArtNesting).
    bool refused(const SymbolDef& def) const { return refused_.count(&def) != 0; }

    // Everything found wrong so far ("path:line: what"): unreadable or
    // malformed files, bad attributes, duplicate names, unknown symbols used,
    // and what instantiating met (unregistered classes, cycles).
    const std::vector<std::string>& problems() const { return problems_; }
    void addProblem(const std::string& problem);
    // Traces "[assets] missing KIND NAME" the first time a name is asked for.
    void reportMissing(const std::string& kind, const std::string& name) const;

private:
    void clear();
    void indexArt(const std::string& dir);
    void indexFiles(const std::vector<std::string>& files);
    void addSymbol(const std::shared_ptr<const SymbolDef>& def);
    void checkReferences(const SymbolDef& def);
    void checkBudgets();
    std::string lookupFile(const std::map<std::string, std::string>& files, const std::string& kind,
                           const std::string& name) const;

    std::string root_;
    std::map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
    std::set<std::string> linkedClasses_;
    std::map<std::string, std::string> pictures_;
    std::map<std::string, std::string> sounds_;
    std::vector<std::string> problems_;
    std::set<std::string> known_;  // problems_ as a set
    mutable std::set<std::string> reported_;
    std::map<std::string, std::shared_ptr<BitmapData>> pictureCache_;
    std::unordered_set<const SymbolDef*> refused_;
    std::shared_ptr<SymbolBuilder> builder_ = std::make_shared<SymbolBuilder>(*this);
    bool buildsClasses_ = false;
};

// The application's library: the --assets folder once the application loads
// it, HOSPITAL_ASSETS_DIR until then.
AssetLibrary& assets();

}  // namespace rt
