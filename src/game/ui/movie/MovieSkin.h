#pragma once
// What the cartoon screens share: the language of the episodes, reading an
// episode of the list, and the drawn parts of the skin clips.
#include <memory>
#include <string>

#include "runtime/base/geom.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/net/json.h"

namespace hospital::ui::movie {

// "zh" when the device's language contains "zh" (in any letter case), else "en".
std::string movieLangKey();
// The frame of a two-language part: 2 for "zh", else 1.
int movieLangFrame();

// The episodes in a list (an array; anything else holds none).
int episodeCount(const rt::Json& movies);
// A text field of episode `index` (from 0) in the language record `lang`; "" when it is not there.
std::string episodeText(const rt::Json& movies, int index, const std::string& lang, const std::string& field);

// The child at the end of a path of names ("content", "cover", "title"), or null.
rt::NodePtr childAt(const rt::DisplayObjectContainer* node, std::initializer_list<const char*> path);
// Shows that frame when the node is a clip.
void showFrame(const rt::NodePtr& node, int frame);
// The frame a clip shows, 0 for anything else.
int frameOf(const rt::NodePtr& node);
// Sets the text of a text field child of `node`.
void setChildText(const rt::NodePtr& node, const char* field, const std::string& text);
// The whole number that follows `prefix` in `name` ("item12" -> 12), or 0.
int numberAfter(const std::string& name, const std::string& prefix);
// The rectangle from the node's position, of the node's size, in its parent.
rt::Rect placedRect(const rt::DisplayObject& node);

}  // namespace hospital::ui::movie
