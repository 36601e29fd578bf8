/*
 * Reads curves, gradients, bounds and rects from content values. A curve may be a single number, a
 * list of keys, or a record with "keys" and a wrap mode; both forms with keys go through
 * `ReadCurveKeys`, which sorts them by time and then derives the slopes that were left out from
 * the neighbouring keys.
 */
#include "engine/assets/fields.h"
#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rect.h"

namespace switchback {
namespace {

/// 0 beyond the outer keys.
float SlopeTowards(const std::vector<std::vector<float>>& rows, std::size_t from, std::size_t to) {
    // Keys at equal times have no finite slope between them, so this also keeps the division below
    // from dividing by zero.
    if (to >= rows.size() || rows[to][0] == rows[from][0]) {
        return 0.0f;
    }
    return (rows[to][1] - rows[from][1]) / (rows[to][0] - rows[from][0]);
}

std::vector<CurveKey> ReadCurveKeys(const FieldReader& reader) {
    auto rows = reader.As<std::vector<std::vector<float>>>();
    if (std::ranges::any_of(rows, [](const std::vector<float>& row) { return row.size() < 2 || row.size() > 4; })) {
        reader.Fail("a key is [time, value] with up to two slopes");
    }
    // Slopes are taken from neighbours by index, so the sort has to come first. Being stable, it
    // leaves keys at the same time in their written order.
    std::ranges::stable_sort(rows, {}, [](const std::vector<float>& row) { return row[0]; });

    std::vector<CurveKey> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<float>& row = rows[i];
        // A single slope serves both sides, since `back()` is then the third number: [1, 5, 2]
        // gives 2 and 2, [1, 5, 2, 3] gives 2 and 3.
        if (row.size() > 2) {
            keys.push_back({row[0], row[1], row[2], row.back()});
        } else {
            // Straight lines to the neighbours: among [0, 0], [1, 2], [3, 2] the middle key gets 2
            // before it and 0 after it.
            keys.push_back(
                {row[0], row[1], i == 0 ? 0.0f : SlopeTowards(rows, i, i - 1), SlopeTowards(rows, i, i + 1)});
        }
    }
    return keys;
}

}  // namespace

void ReadField(Curve& value, const FieldReader& reader) {
    if (reader.IsNumber()) {
        value = Curve::Constant(0.0f, 1.0f, reader.As<float>());
    } else if (reader.IsRecord()) {
        CurveWrap wrap = CurveWrap::Clamp;
        reader.ReadRecord([&](FieldVisitor& field) { field("wrap", wrap); }, "keys");
        value = Curve(ReadCurveKeys(reader.Require("keys")), wrap);
    } else {
        value = Curve(ReadCurveKeys(reader));
    }
}

void ReadField(Gradient& value, const FieldReader& reader) {
    std::vector<GradientKey> keys;
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        const FieldReader key = reader.At(i);
        if (key.Size() != 2) {
            key.Fail("expected [time, colour]");
        }
        keys.push_back({key.At(0).As<float>(), key.At(1).As<Color>()});
    }
    value = Gradient(std::move(keys));
}

void ReadField(Bounds& value, const FieldReader& reader) {
    reader.ReadRecord([&](FieldVisitor& field) {
        field("center", value.center);
        field("size", value.size);
    });
}

void ReadField(Rect& value, const FieldReader& reader) {
    const auto numbers = reader.As<Vector4>();
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace switchback
