#pragma once
// Checks and pieces of web addresses that come from outside (server replies,
// command lines) before they are fetched or opened.
#include <string>
#include <string_view>

namespace rt {

// The scheme before the first ':', lower-cased; "" when there is none.
std::string urlScheme(std::string_view url);
// An absolute http or https address with a host, no spaces and no control
// characters, at most 8 KB long.
bool isWebUrl(std::string_view url);
// Percent-encodes everything but unreserved characters (for query values).
std::string percentEncode(std::string_view text);

}  // namespace rt
