/*
 * Checks that the text of an SVG transform attribute becomes one matrix, or no value when the text
 * is malformed. Accepted text is compared number by number within a small tolerance, and refused
 * text must give an empty optional.
 */
#include "runtime/assets/svg_transform.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Angles go through sine and cosine, which are not exact, hence the tolerance. Only the first pair
// names its type; the braces after it take the same one.
void expectNear(const Matrix& got, const Matrix& want) {
    for (auto [g, w] : {std::pair{got.a, want.a}, {got.b, want.b}, {got.c, want.c}, {got.d, want.d},
                        {got.tx, want.tx}, {got.ty, want.ty}})
        EXPECT_NEAR(g, w, 1e-9);
}

TEST(SvgTransform, ParsesEveryKindAndComposesLeftToRight) {
    struct Case {
        const char* text;
        Matrix want;
    } cases[] = {
        {"", {}},
        {"translate(10)", {1, 0, 0, 1, 10, 0}},
        {"translate(10,-5.5)", {1, 0, 0, 1, 10, -5.5}},
        {"scale(2)", {2, 0, 0, 2, 0, 0}},
        {"scale(2 -1)", {2, 0, 0, -1, 0, 0}},
        {"rotate(90)", {0, 1, -1, 0, 0, 0}},
        {"rotate(90 10 0)", {0, 1, -1, 0, 10, -10}},
        {"skewX(45)", {1, 0, 1, 1, 0, 0}},
        {"skewY(45)", {1, 1, 0, 1, 0, 0}},
        {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
        {" translate(100 50) scale(2) ", {2, 0, 0, 2, 100, 50}},
        {"scale(2),translate(+1e1,0)", {2, 0, 0, 2, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Later steps act inside earlier ones: scale(2) followed by a move of 10 ends at 20, while
        // a move of 100 before scale(2) stays 100. Turning about (10, 0) sends the origin to (10,
        // -10). Empty text is valid and gives the identity.
        std::optional<Matrix> m = parseSvgTransform(c.text);
        ASSERT_TRUE(m);
        expectNear(*m, c.want);
    }
}

TEST(SvgTransform, RefusesMalformedText) {
    // The last entry is made of finite numbers, but their product 1e400 overflows a double, so the
    // composed matrix has to be checked too.
    for (const char* text :
         {"translate", "translate(1", "translate(a)", "shear(1)", "matrix(1 2 3)", "rotate(1 2)", "scale()", "(1)",
          "scale(inf)", "translate(nan 0)", "rotate(-infinity)", "scale(1e309)", "scale(1e200) scale(1e200)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseSvgTransform(text));
    }
}

}  // namespace
}  // namespace rt
