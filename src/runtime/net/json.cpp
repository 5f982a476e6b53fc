/*
 * Turns the parser's exceptions into an empty optional; error is written on failure only.
 */
#include "runtime/net/json.h"

namespace rt {

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<Json> parseJsonObject(std::string_view text, std::string* error) {
    std::optional<Json> j = parseJson(text, error);
    // Valid JSON such as [1] or null parses but ends here as a failure.
    if (j && !j->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return j;
}

}  // namespace rt
