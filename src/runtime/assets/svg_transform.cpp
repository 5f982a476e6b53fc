/*
 * Turns the text of an SVG transform attribute into one matrix. The parser loops over functions
 * such as rotate(45): Scanner cuts out the name and the numbers, makeTransform turns them into a
 * matrix, and the results are multiplied in text order. A malformed function makes the whole
 * result nullopt, not a partial matrix.
 */
#include "runtime/assets/svg_transform.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rt {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    void skipSpace() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    bool atEnd() {
        skipSpace();
        return i_ >= s_.size();
    }
    bool take(char c) {
        skipSpace();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    std::string_view word() {
        skipSpace();
        std::size_t start = i_;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
        return s_.substr(start, i_ - start);
    }
    // The numbers up to the closing parenthesis; false when one is malformed.
    bool arguments(std::vector<double>& out) {
        out.clear();
        while (!take(')')) {
            if (atEnd()) return false;
            double v = 0;
            const char* first = s_.data() + i_;
            // from_chars takes no leading plus sign, so it is stepped over. A number ends where
            // the next can begin: 10-5 gives 10 and -5.
            if (*first == '+') ++first;
            auto [end, ec] = std::from_chars(first, s_.data() + s_.size(), v);
            // from_chars also reads inf and nan, which are refused here.
            if (ec != std::errc{} || !std::isfinite(v)) return false;
            i_ = static_cast<std::size_t>(end - s_.data());
            out.push_back(v);
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }


Matrix rotation(double degrees) {
    double r = radians(degrees);
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}

std::optional<Matrix> makeTransform(std::string_view name, const std::vector<double>& a) {
    std::size_t n = a.size();
    if (name == "matrix" && n == 6) return Matrix{a[0], a[1], a[2], a[3], a[4], a[5]};
    if (name == "translate" && (n == 1 || n == 2)) return Matrix::translation(a[0], n == 2 ? a[1] : 0);
    if (name == "scale" && (n == 1 || n == 2)) return Matrix{a[0], 0, 0, n == 2 ? a[1] : a[0], 0, 0};
    if (name == "rotate" && n == 1) return rotation(a[0]);
    // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) leaves (10, 0) in
    // place and takes (20, 0) to (10, 10).
    if (name == "rotate" && n == 3)
        return Matrix::translation(a[1], a[2]) * rotation(a[0]) * Matrix::translation(-a[1], -a[2]);
    if (name == "skewX" && n == 1) return Matrix{1, 0, std::tan(radians(a[0])), 1, 0, 0};
    if (name == "skewY" && n == 1) return Matrix{1, std::tan(radians(a[0])), 0, 1, 0, 0};
    return std::nullopt;
}

}  // namespace

std::optional<Matrix> parseSvgTransform(std::string_view text) {
    Scanner in(text);
    Matrix result;
    std::vector<double> args;
    while (!in.atEnd()) {
        std::string_view name = in.word();
        if (name.empty() || !in.take('(') || !in.arguments(args)) return std::nullopt;
        std::optional<Matrix> m = makeTransform(name, args);
        if (!m) return std::nullopt;
        // The last function acts first on a point: translate(10) scale(2) takes x = 1 to 2, then
        // to 12.
        result = result * *m;
    }
    // Finite factors can still overflow: scale(1e200) scale(1e200) makes 1e400, which a double
    // cannot hold.
    for (double v : {result.a, result.b, result.c, result.d, result.tx, result.ty})
        if (!std::isfinite(v)) return std::nullopt;
    return result;
}

}  // namespace rt
