#pragma once
// The SVG `transform` attribute as a matrix.
#include <optional>
#include <string_view>

#include "runtime/base/geom.h"

namespace rt {

// Parses a transform list (matrix, translate, scale, rotate, skewX, skewY);
// an empty text is the identity, a malformed one is nullopt.
std::optional<Matrix> parseSvgTransform(std::string_view text);

}  // namespace rt
