/*
 * Reads curves and gradients from JSON through FieldReader and checks them by evaluating them.
 */
#include "engine/assets/fields.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

template <class T>
T Parse(std::string_view json) {
    const JsonValue document = ParseJson(json, "test");
    const ReadContext context{.origin = "test"};
    return FieldReader(document, context).As<T>();
}

TEST(MathFieldsTest, CurvesAreStraightUnlessSlopesAreGiven) {
    // At 0.25 the unsorted keys give a quarter of the way from 0 to 4, which is 1. With zero
    // slopes the curve eases: 3 * 0.0625 - 2 * 0.015625 = 0.15625. The loop is 0.2 long, so 0.25
    // wraps to 0.05, a quarter of the way to 2.
    const std::pair<const char*, float> valuesAtAQuarter[] = {
        {"3", 3},
        {"[[2, 0], [0, 0], [1, 4]]", 1},
        {"[[0, 0, 0], [1, 1, 0]]", 0.15625f},
        {R"({"keys": [[0, 0], [0.2, 2]], "wrap": "Loop"})", 0.5f}};
    for (const auto& [json, expected] : valuesAtAQuarter) {
        EXPECT_NEAR(Parse<Curve>(json).Evaluate(0.25f), expected, 1e-5f) << json;
    }
    EXPECT_THROW(Parse<Curve>("[[1]]"), ContentError);
}

TEST(MathFieldsTest, GradientsAreTimedColours) {
    EXPECT_EQ(Parse<Gradient>(R"([[0, "#000000"], [1, [1, 1, 1, 1]]])").Evaluate(0.5f), Colors::Gray);
    EXPECT_THROW(Parse<Gradient>("[[0]]"), ContentError);
}

}  // namespace
}  // namespace switchback
