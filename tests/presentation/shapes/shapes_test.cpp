/*
 * Places shape templates on the ground, changes them through their setters and checks both the
 * mesh and line data they generate and the picture seen from above. Fill and outlines are
 * separate: the fill is the mesh of a MeshRenderer, the outlines are the points of LineRenderers.
 * The checks follow a setter directly, without a frame in between, so the shapes have to redraw
 * within the call.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "presentation/shapes/circle_shape.h"
#include "presentation/shapes/cone_shape.h"
#include "presentation/shapes/rectangle_shape.h"
#include "presentation/shapes/ring_shape.h"
#include "presentation/stage_fixture.h"

namespace switchback {

namespace {

using namespace Colors;
using testing::ElementsAre;

class ShapesTest : public StageTest {
protected:
    // Looking straight down from a height of 10, the camera has world z as its upward direction,
    // so the second coordinate of Snapshot::At() reads as z.
    ShapesTest() { Camera::Main()->GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler(90, 0, 0)); }

    // Merges extra JSON fields into a shape's template. The default sets a name because the format
    // string has a comma before the changes, and an empty text would leave that comma dangling.
    template <class T = Shape>
    Ref<T> Place(std::string_view name, std::string_view changes = R"("name": "Shape")") {
        return Build(fmt::format(R"({{"template": "templates/shapes/{}", {}}})", name, changes))->Find<T>();
    }

    static const Mesh& FillOf(const Shape& shape) { return *shape.Owner().Find<MeshRenderer>()->GetMesh(); }
};

TEST_F(ShapesTest, FillsFaceUpAndHaveTheirAreaAndCountsAlsoBeyondTheFirstBuffers) {
    struct Case {
        const char* name;
        const char* fields;
        int vertices;
        float area;
    };
    // The circles fit one vertex for each started 0.2 of circumference, with at least three: 2π /
    // 0.2 = 31.4 gives 32, and a radius of 50 gives 1571. A cone adds one vertex for its tip, 32 +
    // 1 = 33, or a second arc once the inner radius counts, 2 * 32 = 64.
    for (const Case& test : {Case{"circle", R"("CircleShape": {"_radius": 1})", 32, Pi},
                             Case{"circle", R"("CircleShape": {"_radius": 0})", 3, 0},
                             Case{"circle", R"("CircleShape": {"_radius": 50})", 1571, Pi * 2500},
                             Case{"cone", R"("ConeShape": {"_innerRadius": 0.09})", 33, Pi * 4},
                             Case{"cone", R"("ConeShape": {"_innerRadius": 2})", 64, Pi * 3},
                             Case{"cone", R"("ConeShape": {"_angle": 0})", 3, 0},
                             Case{"rectangle", R"("RectangleShape": {"_width": 2})", 4, 8},
                             Case{"ring", R"("RingShape": {"_radius": 15, "_width": 2})", 1511, Pi * 60}}) {
        SCOPED_TRACE(test.fields);
        const auto shape = Place(test.name, test.fields);
        const MeshData& fill = FillOf(*shape).Data();
        fill.Validate();
        EXPECT_EQ(shape->VerticesLength(), test.vertices);
        EXPECT_EQ(fill.uvs.size(), test.vertices);
        EXPECT_EQ(fill.indices.size(), shape->IndicesLength());

        float upwardArea = 0;
        for (std::size_t i = 0; i < fill.indices.size(); i += 3) {
            const Vector3 first = fill.positions[fill.indices[i]];
            // Half the y of the cross product is the triangle's signed area seen from above. A
            // triangle that faces down would be subtracted, so the right sum proves the winding as
            // well as the size.
            upwardArea +=
                Cross(fill.positions[fill.indices[i + 1]] - first, fill.positions[fill.indices[i + 2]] - first).y / 2;
        }
        // A polygon is a little smaller than its circle: 32 corners at radius 1 give 3.121 instead
        // of 3.142, within the one percent. The constant leaves room where the area is zero.
        EXPECT_NEAR(upwardArea, test.area, test.area * 0.01f + 0.001f);
        for (int i = 0; const auto& outline : shape->Owner().FindAllInChildren<LineRenderer>()) {
            EXPECT_EQ(outline->Points().size(), shape->GetBordersLength(i++));
        }
    }
}

TEST_F(ShapesTest, ARingShowsItsFillBetweenTwoOutlines) {
    const auto ring = Place<RingShape>("ring");
    // The radius runs along the middle of the band, so radius 3 and width 2 put the edges at 2 and
    // 4.
    ring->Set(3, 2);
    ring->SetFillColor(Green);
    // No colour means no change; the fill has to stay green.
    ring->SetFillColor(std::nullopt);
    ring->SetOutlineColor(Red);
    ring->SetOutlineWidth(0.5f);

    const Snapshot screen;
    for (const auto& [z, color] : {std::pair(1.0f, Black), {2.0f, Red}, {3.0f, Green}, {4.0f, Red}, {4.6f, Black}}) {
        EXPECT_THAT(screen.At(0, z), Shows(color)) << z;
    }
    EXPECT_EQ(ring->FillColor(), Green);
    EXPECT_EQ(ring->OutlineColor(), White) << "the getter reads the material, not the tint";
}

TEST_F(ShapesTest, SettersClampAndRedrawOnlyOnARealChange) {
    const auto ring = Place<RingShape>("ring");
    ring->SetRadius(20);
    EXPECT_EQ(ring->Radius(), 16);
    ring->SetRadius(0);
    EXPECT_EQ(ring->Radius(), 0.01f);
    // Set() has other limits than SetRadius(): a negative radius becomes 0 instead of 0.01, and
    // the width is taken as it is.
    ring->Set(-1, -1);
    EXPECT_EQ(Vector2(ring->Radius(), ring->Width()), Vector2(0, -1));

    const auto cone = Place<ConeShape>("cone");
    cone->SetAngle(400);
    // NAN leaves a value as it was: the radius stays 4 and the angle stays at the 360 that 400 was
    // clamped to.
    cone->Set(NAN, 2, NAN);
    EXPECT_EQ(Vector3(cone->Radius(), cone->InnerRadius(), cone->Angle()), Vector3(4, 2, 360));

    const auto rectangle = Place<RectangleShape>("rectangle");
    const std::uint32_t version = FillOf(*rectangle).Version();
    // This is the float right after 1, too small a difference to rebuild the mesh, as the
    // unchanged version shows.
    rectangle->Set(4, 1.0000001f);
    EXPECT_EQ(FillOf(*rectangle).Version(), version);
    // The last argument moves the rectangle forward by half its length, so it runs from z = 0 to 4
    // instead of lying around its origin.
    rectangle->Set(4, 1, true);
    EXPECT_EQ(FillOf(*rectangle).LocalBounds(), (Bounds{{0, 0, 2}, {1, 0, 4}}));
}

TEST_F(ShapesTest, TheDirectionLineIsMadeFromTheOutlineFollowsTheShapeAndGoesAtOnce) {
    const auto cone = Place<ConeShape>("cone");
    cone->SetDrawDirection(true);
    cone->SetRadius(3);
    const auto line = cone->Owner().FindChild("DirectionLine")->Find<LineRenderer>();
    // The line reaches half a unit beyond the shape at both ends: from -0.5 to 3 + 0.5.
    EXPECT_THAT(line->Points(), ElementsAre(IsNear(Vector3(0, -0.5f, 0)), IsNear(Vector3(0, 3.5f, 0))));
    EXPECT_THAT(Snapshot().At(0, 3.3f), Shows(White));

    cone->SetDrawDirection(false);
    EXPECT_FALSE(line);

    // A shape that draws no direction also removes a line it finds among its children.
    const auto undirected = Place("rectangle", R"("children": [{"name": "DirectionLine", "LineRenderer": {}}])");
    EXPECT_FALSE(undirected->Owner().FindChild("DirectionLine"));
}

TEST_F(ShapesTest, MissingPiecesAreSkipped) {
    const auto bare = Make<ConeShape>();
    bare->SetDrawDirection(true);
    bare->SetRadius(2);
    EXPECT_EQ(bare->FillColor(), std::nullopt);
    EXPECT_EQ(bare->OutlineColor(), std::nullopt);

    const auto unpainted = Place("circle", R"("MeshRenderer": {"materials": []})");
    unpainted->SetFillColor(Red);
    EXPECT_EQ(unpainted->FillColor(), std::nullopt);
    EXPECT_THAT(FillOf(*unpainted).Data().positions, testing::IsEmpty());
}

TEST_F(ShapesTest, ARingThatLacksOneOutlineStillLaysTheOtherOnTheGround) {
    // The second entry is the outer outline, at 3 + 2 / 2 = 4; the null in front must not move it
    // to the inner edge.
    Place("ring", R"("RingShape": {"_radius": 3, "_width": 2, "_lineRenderers": [null, "Outline"]})")
        ->SetOutlineColor(Red);
    EXPECT_THAT(Snapshot().At(0, 4), Shows(Red));
}

}  // namespace

}  // namespace switchback
