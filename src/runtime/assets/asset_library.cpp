/*
 * Indexes a folder of SVG art, PNG pictures and OGG sounds by name, or a single art file, and
 * answers lookups from that index. Both ways of loading clear the old index, then pass the art
 * through indexFiles, which adds the symbols of all files before it checks references and nesting,
 * since a symbol may use one from a later file. Faults found in the art go to addProblem and do
 * not fail the load. Pictures are read from disk when first asked for, then cached.
 */
#include "runtime/assets/asset_library.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "runtime/assets/art_file.h"
#include "runtime/base/trace.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/class_registry.h"
#include "runtime/render/surface.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

// NAME -> path of every NAME.ext directly in dir.
std::map<std::string, std::string> filesByName(const fs::path& dir, const std::string& ext) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    // With an error code, the iterator of a missing folder equals the end, so the map just stays
    // empty. The extension must match exactly: icon.big.png is filed as icon.big, while icon.PNG
    // is passed over.
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ext) out[e.path().stem().string()] = e.path().string();
    return out;
}

// The pixels of a PNG file as ARGB32, or null.
std::shared_ptr<BitmapData> readPng(const std::string& path) {
    SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
    // Cairo returns an error surface, not null, when the file cannot be read, so only the status
    // tells.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    SurfacePtr pixels = copySurface(png.get());
    return pixels ? std::make_shared<BitmapData>(pixels.get()) : nullptr;
}

constexpr std::uint32_t kMissingPictureColor = 0xC0FF00FF;
constexpr int kMissingPictureSize = 64;

}  // namespace

// Takes back only a builder this library has set; the builder captures this and must not be called
// after it is gone.
AssetLibrary::~AssetLibrary() {
    if (buildsClasses_) ClassRegistry::instance().setBuilder(nullptr);
}

void AssetLibrary::useForClasses() {
    ClassRegistry::instance().setBuilder(
        [this](DisplayObject& instance, const std::string& className) { builder_->buildClass(instance, className); });
    buildsClasses_ = true;
}

// refused_ holds raw pointers to definitions that symbols_ keeps alive, so both are emptied
// together: a stale address could match a new definition. The builder and the class registration
// stay, so a library can be loaded again while it serves classes.
void AssetLibrary::clear() {
    symbols_.clear();
    linkedClasses_.clear();
    pictures_.clear();
    sounds_.clear();
    problems_.clear();
    refused_.clear();
    known_.clear();
    reported_.clear();
    pictureCache_.clear();
}

bool AssetLibrary::load(const std::string& rootDir) {
    root_ = rootDir;
    // Has to come before the folder check, or the problem added there would be wiped.
    clear();
    std::error_code ec;
    if (!fs::is_directory(rootDir, ec)) {
        addProblem(rootDir + ": the asset folder does not exist");
        return false;
    }
    indexArt((fs::path(rootDir) / "art").string());
    pictures_ = filesByName(fs::path(rootDir) / "pictures", ".png");
    sounds_ = filesByName(fs::path(rootDir) / "sounds", ".ogg");
    return true;
}

bool AssetLibrary::loadFile(const std::string& svgPath) {
    root_ = fs::path(svgPath).parent_path().string();
    clear();
    std::error_code ec;
    if (!fs::is_regular_file(svgPath, ec)) {
        addProblem(svgPath + ": the art file does not exist");
        return false;
    }
    indexFiles({svgPath});
    return true;
}

void AssetLibrary::indexArt(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path().string());
    // Directory order is unspecified and addSymbol lets the first definition keep a name, so
    // sorting settles who wins a clash: a.svg beats b.svg in the same folder.
    std::sort(files.begin(), files.end());
    indexFiles(files);
}

void AssetLibrary::indexFiles(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        ArtFile art = loadArtFile(f);
        for (const std::string& p : art.problems) addProblem(p);
        for (const auto& def : art.symbols) addSymbol(def);
    }
    std::set<const SymbolDef*> checked;
    for (const auto& [name, def] : symbols_)
        if (checked.insert(def.get()).second) checkReferences(*def);
    checkBudgets();
}

// One walk over the graph of symbols and groups (depth first, with its own stack): how deep each nests and how
// many instances it makes over all its frames; symbols on a cycle, too deep or too large are refused. A symbol
// that uses one refused for its size is refused as well; one that uses a symbol on a cycle gets the placeholder.
void AssetLibrary::checkBudgets() {
    // A part adds one instance plus all those of its target. If B has three plain parts and A uses
    // B twice, B has depth 1 and count 3, and A has depth 2 and count 2 + 3 + 3 = 8. Each
    // definition is measured once and its figures are reused.
    struct Measure {
        int depth = 1;
        long count = 0;
        bool done = false, open = false;
    };
    std::unordered_map<const SymbolDef*, Measure> measures;
    std::unordered_set<const SymbolDef*> cyclic;
    // A group held in place wins over a symbol name. Null means a plain drawing or an unknown
    // name, which counts as one instance with nothing below it.
    auto target = [&](const Part& part) -> const SymbolDef* {
        if (part.inner) return part.inner.get();
        if (part.symbol.empty()) return nullptr;
        auto it = symbols_.find(part.symbol);
        return it == symbols_.end() ? nullptr : it->second.get();
    };
    struct Visit {
        const SymbolDef* def;
        std::size_t next;
    };
    std::vector<Visit> stack;
    for (const auto& [name, def] : symbols_)
        if (def->refused) refused_.insert(def.get());
    for (const auto& [name, root] : symbols_) {
        if (measures[root.get()].done) continue;
        stack.push_back({root.get(), 0});
        measures[root.get()].open = true;
        while (!stack.empty()) {
            Visit& v = stack.back();
            // This reference stays valid while measures grows, as unordered_map does not move its
            // elements. v does not survive a push or pop on the stack, so it must not be used
            // after either.
            Measure& m = measures[v.def];
            if (v.next < v.def->parts.size()) {
                const SymbolDef* child = target(v.def->parts[v.next++]);
                ++m.count;
                if (!child) continue;
                Measure& c = measures[child];
                if (c.open) {  // a way back to a symbol being measured: everything from it up is on a cycle
                    // If A uses B, B uses C and C uses B, the stack is A, B, C and child is B: C
                    // and B are marked, A is not.
                    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                        if (!it->def->id.empty()) cyclic.insert(it->def);
                        if (it->def == child) break;
                    }
                } else if (!c.done) {
                    c.open = true;
                    stack.push_back({child, 0});
                } else if (!cyclic.count(child)) {
                    m.depth = std::max(m.depth, c.depth + 1);
                    // Capped one above the limit: enough to show that it is passed, while repeated
                    // doubling through shared symbols cannot overflow the number.
                    m.count = std::min(m.count + c.count, kMaxArtInstances + 1);
                }
                continue;
            }
            m.open = false;
            m.done = true;
            const SymbolDef* def = v.def;
            stack.pop_back();
            // A definition without an id is not refused itself, but its figures still pass to its
            // parent.
            if (!def->id.empty()) {
                std::string why;
                if (cyclic.count(def))
                    why = "it contains itself";
                else if (m.depth > kMaxArtNesting)
                    why = "it nests " + std::to_string(m.depth) + " levels deep (the limit is " +
                          std::to_string(kMaxArtNesting) + ")";
                else if (m.count > kMaxArtInstances)
                    why = "it makes more than " + std::to_string(kMaxArtInstances) + " instances (the limit)";
                if (!why.empty()) {
                    refused_.insert(def);
                    addProblem(def->where() + ": the symbol " + def->id + " is refused: " + why);
                }
            }
            if (!stack.empty()) {
                Measure& parent = measures[stack.back().def];
                if (!cyclic.count(def)) {  // a part on a cycle is built as the placeholder
                    parent.depth = std::max(parent.depth, m.depth + 1);
                    parent.count = std::min(parent.count + m.count, kMaxArtInstances + 1);
                }
            }
        }
    }
}

void AssetLibrary::addSymbol(const std::shared_ptr<const SymbolDef>& def) {
    // One definition is entered under both names. An id equal to the class name finds its own
    // entry, which is no clash. A definition that loses one name can still be found by the other.
    for (const std::string& name : {def->id, def->className}) {
        if (name.empty()) continue;
        auto [it, added] = symbols_.emplace(name, def);
        if (!added && it->second != def)
            addProblem(def->where() + ": the name " + name + " is taken (" + it->second->where() + ")");
    }
}

void AssetLibrary::checkReferences(const SymbolDef& def) {
    if (!def.className.empty()) linkedClasses_.insert(def.className);
    for (const Part& part : def.parts) {
        if (!part.symbol.empty() && !hasSymbol(part.symbol))
            addProblem(def.file + ":" + std::to_string(part.line) + ": unknown symbol " + part.symbol);
        // Follows groups held in place, not symbols used by name, so symbols that use each other
        // cannot make it loop.
        if (part.inner) checkReferences(*part.inner);
    }
}

std::shared_ptr<const SymbolDef> AssetLibrary::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetLibrary::symbolIds() const {
    std::vector<std::string> ids;
    for (const auto& [name, def] : symbols_)
        if (name == def->id) ids.push_back(name);
    return ids;
}

std::string AssetLibrary::picturePath(const std::string& name) const {
    return lookupFile(pictures_, "picture", name);
}

std::string AssetLibrary::soundPath(const std::string& name) const {
    return lookupFile(sounds_, "sound", name);
}

std::string AssetLibrary::lookupFile(const std::map<std::string, std::string>& files, const std::string& kind,
                                     const std::string& name) const {
    auto it = files.find(name);
    if (it != files.end()) return it->second;
    reportMissing(kind, name);
    return {};
}

// The placeholder is cached like a real picture, so a missing or broken file is tried once until
// the next load clears the cache. Callers share one bitmap, so a change to its pixels shows for
// each of them.
std::shared_ptr<BitmapData> AssetLibrary::picture(const std::string& name) {
    auto cached = pictureCache_.find(name);
    if (cached != pictureCache_.end()) return cached->second;
    std::shared_ptr<BitmapData> bitmap;
    std::string path = picturePath(name);
    if (!path.empty()) {
        bitmap = readPng(path);
        if (!bitmap) addProblem(path + ": cannot be read as PNG");
    }
    if (!bitmap) bitmap = std::make_shared<BitmapData>(kMissingPictureSize, kMissingPictureSize, kMissingPictureColor);
    pictureCache_[name] = bitmap;
    return bitmap;
}

void AssetLibrary::addProblem(const std::string& problem) {
    if (!known_.insert(problem).second) return;
    trace("[assets] " + problem);
    problems_.push_back(problem);
}

void AssetLibrary::reportMissing(const std::string& kind, const std::string& name) const {
    if (reported_.insert(kind + " " + name).second) trace("[assets] missing " + kind + " " + name);
}

namespace {

// The application's library also builds the artwork of the game's classes.
class ApplicationLibrary : public AssetLibrary {
public:
    // The base constructor fills the index before the classes are hooked up, so the registry
    // cannot call the builder of an unloaded library.
    ApplicationLibrary() : AssetLibrary(HOSPITAL_ASSETS_DIR) { useForClasses(); }
};

}  // namespace

AssetLibrary& assets() {
    static ApplicationLibrary library;
    return library;
}

}  // namespace rt
