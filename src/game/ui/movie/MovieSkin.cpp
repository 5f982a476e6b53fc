/*
 * Small helpers for the movie screens that read episode data and set skin parts. They answer a
 * missing node, a wrong type or a bad index with an empty value or by doing nothing, so callers
 * can chain them without checks of their own.
 */
#include "game/ui/movie/MovieSkin.h"

#include <algorithm>
#include <cctype>

#include "runtime/base/device.h"
#include "runtime/display/text_field.h"

namespace hospital::ui::movie {

std::string movieLangKey() {
    std::string lang = rt::device().language;
    // Lower-casing lets "zh-CN" and "ZH_TW" both match. The unsigned char parameter matters
    // because tolower is undefined for negative values other than EOF.
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    return lang.find("zh") != std::string::npos ? "zh" : "en";
}

int movieLangFrame() {
    return movieLangKey() == "zh" ? 2 : 1;
}

int episodeCount(const rt::Json& movies) {
    return movies.is_array() ? static_cast<int>(movies.size()) : 0;
}

std::string episodeText(const rt::Json& movies, int index, const std::string& lang, const std::string& field) {
    // Looks up movies[index][lang][field], checking the type at each level before going deeper.
    if (index < 0 || index >= episodeCount(movies)) return "";
    const rt::Json& episode = movies[static_cast<std::size_t>(index)];
    if (!episode.is_object()) return "";
    auto record = episode.find(lang);
    if (record == episode.end() || !record->is_object()) return "";
    auto value = record->find(field);
    return value != record->end() && value->is_string() ? value->get<std::string>() : "";
}

rt::NodePtr childAt(const rt::DisplayObjectContainer* node, std::initializer_list<const char*> path) {
    rt::NodePtr found;
    for (const char* name : path) {
        // Tested before each step, so the last node may be a plain object, while one in the middle
        // that is no container gives null. An empty path also gives null.
        if (!node) return nullptr;
        found = node->getChildByName(name);
        node = dynamic_cast<const rt::DisplayObjectContainer*>(found.get());
    }
    return found;
}

void showFrame(const rt::NodePtr& node, int frame) {
    if (auto clip = rt::nodeAs<rt::MovieClip>(node)) clip->gotoAndStop(frame);
}

int frameOf(const rt::NodePtr& node) {
    auto clip = rt::nodeAs<rt::MovieClip>(node);
    return clip ? clip->currentFrame() : 0;
}

void setChildText(const rt::NodePtr& node, const char* field, const std::string& text) {
    auto container = rt::nodeAs<rt::DisplayObjectContainer>(node);
    if (!container) return;
    if (auto txt = container->getChildByNameAs<rt::TextField>(field)) txt->setText(text);
}

int numberAfter(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        // The limit is tested before the next digit is added, so n stays below about a million and
        // cannot overflow. "item12" goes 1, then 12; "item12a" and a bare "item" give 0.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || n > 100000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

rt::Rect placedRect(const rt::DisplayObject& node) {
    return {node.x(), node.y(), node.width(), node.height()};
}

}  // namespace hospital::ui::movie
