#pragma once
// JSON through nlohmann-json: every key of a reply is kept, with its own type
// (the text "true" and the Boolean true stay apart).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Json = nlohmann::json;

// The parsed document, or nothing with the parser's message in `error`.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);
// A parsed JSON object, or nothing (also for valid JSON of another kind).
std::optional<Json> parseJsonObject(std::string_view text, std::string* error = nullptr);

}  // namespace rt
