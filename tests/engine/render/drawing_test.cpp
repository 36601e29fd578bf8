/*
 * Draws small scenes and checks the resulting pixels, from depth, transparency, lighting and
 * shadows to world bending, stencils, static batches, canvases and debug lines. Most tests look at
 * the default view, about 10 units wide and high, and sample a Snapshot at world positions. The
 * batch tests depend on a sequence of pictures, because whether a batch is drawn can follow from
 * what an earlier picture found hidden. The last tests load content and check that broken shaders,
 * meshes and files are reported.
 */
#include "engine/render/canvas_draw.h"
#include "engine/render/debug_lines.h"
#include "engine/render/detail_group.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/render_fixture.h"
#include "engine/render/world_bend.h"

namespace switchback {

namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::HasSubstr;

using DrawingTest = RenderTest;

TEST_F(DrawingTest, NearerSurfacesHideFartherOnesAndBacksAreNotDrawn) {
    AddSquare({2, 3, 0}, Red);
    AddSquare({3, 3, 1}, Green);
    // Turned by 180 degrees, the square shows the camera its back.
    AddSquare({-3, 0, 0}, Blue)->GetTransform().SetRotation(FromYaw(180));
    // A negative scale reverses the winding of the triangles, so the choice of which side to cull
    // has to be reversed with it.
    AddSquare({0, -3, 0}, Yellow)->GetTransform().SetLocalScale({-2, 2, 2});

    const Snapshot screen;
    // Both squares cover x = 2.5, where depth decides. Only the green one reaches x = 3.5.
    EXPECT_THAT(screen.At(2.5f, 3), Shows(Red));
    EXPECT_THAT(screen.At(3.5f, 3), Shows(Green));
    EXPECT_THAT(screen.At(-3, 0), Shows(Black));
    EXPECT_THAT(screen.At(0, -3), Shows(Yellow)) << "a mirrored object keeps its front";
}

TEST_F(DrawingTest, TransparentThingsGoByQueueThenOrderThenDistance) {
    const auto near = AddSquare({0, 0, 0}, Red, "sprite");
    const auto far = AddSquare({0, 0, 1}, Green, "sprite");
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));

    // A higher sorting order is drawn later, so the farther square now lies on top.
    far->SetSortingOrder(1);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));

    // The queue outranks the sorting order: the near square is drawn last again although its order
    // is still 0. Half red over full green gives (0.5, 0.5, 0).
    near->OwnMaterial().SetQueue(RenderQueue::Transparent + 1);
    near->OwnMaterial().SetMainColor(Red.WithAlpha(0.5f));
    EXPECT_THAT(Snapshot().At(0, 0), Shows({0.5f, 0.5f, 0}));
}

TEST_F(DrawingTest, OwnMaterialsAndOverridesChangeOneRendererOnly) {
    const auto shared = MakeMaterial(Red);
    AddMesh("quad", {-3, 0, 0}, Vector3(2), shared);
    const auto owning = AddMesh("quad", {0, 0, 0}, Vector3(2), shared);
    const auto overriding = AddMesh("quad", {3, 0, 0}, Vector3(2), shared);

    // OwnMaterial gives this renderer a material of its own, so the shared one stays red for the
    // others.
    owning->OwnMaterial().SetMainColor(Green);
    const Ref<MeshRenderer> copy = MakeCopy(owning, {.position = Vector3(0, 3, 0)});
    // A copied renderer does not share its source's own material: painting the copy yellow leaves
    // the source green.
    copy->OwnMaterial().SetMainColor(Yellow);
    PropertyBlock block;
    block.SetColor("_OverlayColor", Blue);
    // Overrides apply to this renderer only and leave the material it shares as it was.
    overriding->SetOverrides(block);

    const Snapshot screen;
    EXPECT_THAT(screen.At(-3, 0), Shows(Red));
    EXPECT_THAT(screen.At(0, 0), Shows(Green));
    EXPECT_THAT(screen.At(0, 3), Shows(Yellow));
    EXPECT_THAT(screen.At(3, 0), Shows(Blue));
}

TEST_F(DrawingTest, AmbientLightComesInThreeColoursAndFogGrowsWithDistance) {
    RenderSettings& settings = RenderSettings::Current();
    // Assigning a whole new value also puts every setting not named here back to its default.
    settings = {.ambientSkyColor = Red, .ambientEquatorColor = Green, .ambientGroundColor = Blue};
    AddMesh("sphere", Vectors::Zero, Vector3(8), MakeMaterial(White));
    const Snapshot clear;
    // Near the top of a sphere of radius 4 the surface faces almost straight up, 3.85 / 4 = 0.96,
    // so the sky colour dominates. The tolerance takes in the rest.
    EXPECT_THAT(clear.At(0, 3.85f), Shows(Red, 0.1f));
    EXPECT_THAT(clear.At(0, 0), Shows(Green, 0.1f));
    EXPECT_THAT(clear.At(0, -3.85f), Shows(Blue, 0.1f));

    settings.fog = true;
    settings.fogColor = Black;
    settings.fogStartDistance = 2;
    settings.fogEndDistance = 10;
    // The sphere's front at z = -4 is 6 units from the camera at z = -10. Fog from 2 to 10 is then
    // (6 - 2) / (10 - 2) = 0.5, which halves the green.
    EXPECT_THAT(Snapshot().At(0, 0), Shows({0, 0.5f, 0}));
}

TEST_F(DrawingTest, AShadowFallsAwayFromTheLightAndFollowsItsCaster) {
    LookDown();
    RenderSettings::Current().ambientSkyColor = Gray;
    const auto sun = Make<Light>();
    // The light falls at 45 degrees towards positive x, so a shadow lands as far along x as its
    // caster is high: the box at height 2 shades x = 2.
    sun->GetTransform().SetEulerAngles({45, 90, 0});
    const auto ground = AddMesh("plane", Vectors::Zero, Vector3(20), MakeMaterial(White));
    const auto box = AddMesh("cube", {0, 2, 0}, Vectors::One, MakeMaterial(White));
    // Each call takes a new picture, so a change made just before it is included. The limit lies a
    // little above the grey ambient light that is left in a shadow.
    const auto isShadedAt = [](float x, float z) { return Snapshot().At(x, z).r < 0.55f; };

    // Several pictures, so that the box comes to rest in the layer that is not drawn again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isShadedAt(2, 0));
    }
    EXPECT_FALSE(isShadedAt(-2, 0));

    // From x = -8 and height 6 the shadow lands at x = -2, in view, while the box itself is not.
    box->GetTransform().SetPosition({-8, 6, 3});
    EXPECT_FALSE(isShadedAt(2, 0));
    EXPECT_TRUE(isShadedAt(-2, 3)) << "a caster outside the view";

    ground->SetReceivesShadows(false);
    EXPECT_FALSE(isShadedAt(-2, 3));
    ground->SetReceivesShadows(true);
    CurrentDevice().display.shadows = ShadowMode::None;
    EXPECT_FALSE(isShadedAt(-2, 3));
    // Shadows are back on, so the last check depends on the box's own switch alone.
    CurrentDevice().display.shadows = ShadowMode::Hard;
    box->SetCastsShadows(false);
    EXPECT_FALSE(isShadedAt(-2, 3));
}

TEST_F(DrawingTest, TheBendSinksFarThingsIntoViewForCurvedShadersAndBendingCameras) {
    // 40 units beyond the pivot, a size of 10 sinks things by 8.
    const auto curved = AddSquare({-2, 8, 40}, Red);
    AddSquare({2, 3, 40}, Green, "toon");
    const auto bend = Make<WorldBend>();
    bend->SetBendSize(10);
    Step();
    // Without a bending camera the square counts as being at height 8, above the view's edge at 5.
    EXPECT_FALSE(curved->IsVisible());

    const auto cameraBend = Camera::Main()->Owner().Attach<CameraBend>();
    EXPECT_TRUE(curved->IsVisible());
    const Snapshot screen;
    // Height 8 less the sinking of 8 puts it at 0. The toon square is as far away but stays at its
    // height of 3, as its shader does not bend.
    EXPECT_THAT(screen.At(-2, 0), Shows(Red));
    EXPECT_THAT(screen.At(2, 3), Shows(Green));

    // In manual mode a frame does not take over the new size, so the square stays visible until
    // Update is called.
    bend->SetManual(true);
    bend->SetBendSize(0);
    Step();
    EXPECT_TRUE(curved->IsVisible());
    bend->Update();
    EXPECT_FALSE(curved->IsVisible());
}

TEST_F(DrawingTest, AStencilMaskShowsOnlyWhatCarriesItsValue) {
    const auto mask = AddSquare({0, 0, 0}, White, "stencil_mask");
    mask->OwnMaterial().SetFloat("_Stencil", 3);
    // The masked quads compare against the value that the mask writes, so the mask has to be drawn
    // before them.
    mask->OwnMaterial().SetQueue(RenderQueue::Opaque);
    // The green quad is the nearer one and would hide the red if stencil values were ignored. Its
    // value, 4, differs from the mask's 3, so it is rejected.
    for (const auto& [stencil, color, depth] : {std::tuple(3.0f, Red, 2.0f), std::tuple(4.0f, Green, 1.0f)}) {
        Material& masked =
            AddMesh("quad", {0, 0, depth}, Vector3(8), MakeMaterial(color, "stencil_masked"))->OwnMaterial();
        masked.SetFloat("_Stencil", stencil);
        masked.SetColor("_AmbientColor", White);
    }
    const Snapshot screen;
    EXPECT_THAT(screen.At(0, 0), Shows(Red));
    // Both quads reach this point, but the mask covers only 1 unit to each side of the centre.
    EXPECT_THAT(screen.At(3, 0), Shows(Black));
}

TEST_F(DrawingTest, AWallThatABatchLeftOutIsBackOnceItsNeighbourGoes) {
    // In two batches, one behind the other. Only the lower half of the far one is covered.
    const auto far = AddMesh("cube", {0, 0, 3}, {2, 4, 2}, MakeMaterial(Red));
    const auto near = AddMesh("cube", {0, -1, 1}, {2, 2, 2}, MakeMaterial(Green));
    far->MakeStatic(8);
    near->MakeStatic(8);
    EXPECT_THAT(Snapshot().At(0, 1), Shows(Red));

    // The near cube now spans -2 to 2 in height, just like the far one, and covers it completely.
    // The wait gives the moved cube time to join a batch again.
    near->GetTransform().SetLocalPose({0, 0, 1}, IdentityRotation, {2, 4, 2});
    RunFor(2);
    EXPECT_THAT(Snapshot().At(0, 1), Shows(Green));
    ASSERT_TRUE(near->IsBatched() && far->IsBatched());
    // Visibility means being in the camera's view, not being unobstructed, so the covered cube
    // still counts as visible.
    EXPECT_TRUE(far->IsVisible());

    near->SetEnabled(false);
    // The far wall must be back in the very first picture after its cover is disabled, without a
    // gap.
    EXPECT_THAT(Snapshot().At(0, 1), Shows(Red));
}

TEST_F(DrawingTest, ABatchThatOthersHideIsLeftOutUntilItShowsAgain) {
    // One batch: a cube behind a cover, and one just beyond the right side of the picture.
    const auto hidden = AddMesh("cube", {0, 0, 3}, {2, 2, 2}, MakeMaterial(Red));
    const auto outside = AddMesh("cube", {6, 0, 3}, {1, 1, 1}, hidden->SharedMaterial());
    hidden->MakeStatic(8);
    outside->MakeStatic(8);
    // It covers what the picture shows of the batch's box, but not a bit more.
    const auto cover = AddMesh("cube", {1.75f, 0, 1}, {6.5f, 3, 1}, MakeMaterial(Green));
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));
    ASSERT_TRUE(hidden->IsBatched() && outside->IsBatched());
    // A second picture lets the finding of the first take effect. Leaving the batch out must not
    // change what is seen.
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));

    // Found hidden by the last picture, the batch is missing from the first that could show it, but not from the next.
    cover->GetTransform().SetPosition({0, 20, 1});
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Black));
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));

    // What comes in at a side was never looked for, so it shows at once.
    cover->GetTransform().SetPosition({1.75f, 0, 1});
    // A batch that shows is looked at again only now and then.
    for (int picture = 0; picture < 10; ++picture) {
        Snapshot();
    }
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));
    cover->GetTransform().SetPosition({0, 20, 1});
    // The right edge moves from 5 to 5.8 and uncovers the start of the outer cube, which spans 5.5
    // to 6.5. The batch has to be drawn although the last picture found its visible part hidden.
    Camera::Main()->GetTransform().SetPosition({0.8f, 0, -10});
    EXPECT_THAT(Snapshot().At(4.8f, 0), Shows(Red));
}

TEST_F(DrawingTest, AHiddenBatchIsTestedWhereItIsDrawn) {
    // Drawn straight by a camera that bends the world, where its bent box would sink out of the picture.
    const auto bend = Make<WorldBend>();
    // At this distance the bend would lower the box by 8, from -1 to 1 down to -9 to -7, below the
    // view's edge at -5. Testing it there could never find the batch showing again.
    bend->SetBendSize(10);
    bend->Update();
    Camera::Main()->Owner().Attach<CameraBend>();
    const auto far = AddMesh("cube", {0, 0, 40}, {2, 2, 2}, MakeMaterial(Red, "toon"));
    far->MakeStatic(8);
    const auto cover = AddMesh("cube", {0, 0, 20}, {3, 3, 1}, MakeMaterial(Green, "toon"));
    CaptureScreen();
    ASSERT_TRUE(far->IsBatched());
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));

    // Missing from the first picture without the cover, as any hidden batch is, but not from the next.
    cover->GetTransform().SetPosition({0, 20, 20});
    // Takes the one picture in which the batch may still be missing, so that the check applies to
    // the second.
    CaptureScreen();
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));
}

TEST_F(DrawingTest, ABatchWhoseBoxReachesPastTheEyeIsNotLeftOut) {
    // One batch: a cube behind the camera, one behind a near cover and one behind a far cover that hides the box's end.
    // The view is narrow enough for the far cover to hide the box's sides too.
    Camera& camera = *Camera::Main();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(10);
    // The eye is at z = 1, while the joint box of the three cubes runs from z = 0.25 to 15 and so
    // begins behind it.
    camera.GetTransform().SetPosition({0, 0, 1});
    const auto material = MakeMaterial(Red);
    for (const auto& [z, side] : {std::pair(0.5f, 0.5f), std::pair(6.0f, 1.0f), std::pair(14.0f, 2.0f)}) {
        AddMesh("cube", {0, 0, z}, Vector3(side), material)->MakeStatic(16);
    }
    const auto nearCover = AddMesh("cube", {0, 0, 5}, {3, 3, 1}, MakeMaterial(Green));
    // With a field of view of 10 degrees the view is only about 0.92 units high on each side at
    // this cover's front, so a half size of 1.5 fills it.
    AddMesh("cube", {0, 0, 12}, {3, 3, 1}, nearCover->SharedMaterial());
    CaptureScreen();
    // Both covers are in place, so red is hidden whether or not the batch is drawn.
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));

    // Cut by the near side, the box shows none of itself, though the cube between the covers now does.
    nearCover->GetTransform().SetPosition({0, 20, 5});
    CaptureScreen();
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));
}

TEST_F(DrawingTest, WhatTheLastPictureFoundHiddenIsDrawnWhenThatFindingIsStale) {
    const auto hidden = AddMesh("cube", {0, 0, 3}, {2, 2, 2}, MakeMaterial(Red));
    hidden->MakeStatic(8);
    const auto cover = AddMesh("cube", {0, 0, 1}, {3, 3, 1}, MakeMaterial(Green));
    // Puts the cover back and draws until the batch has been found hidden again. Each case below
    // starts from that state and then makes the finding stale in a different way.
    const auto hide = [&] {
        cover->GetTransform().SetPosition({0, 0, 1});
        // A batch that shows is looked at again only now and then.
        for (int picture = 0; picture < 10; ++picture) {
            CaptureScreen();
        }
        EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));
    };

    // The last picture was taken frames ago, as a camera that draws on request takes them.
    hide();
    cover->GetTransform().SetPosition({0, 20, 1});
    // Frames pass without a picture, so the finding is too old to rely on and the batch is drawn
    // straight away.
    Step(2);
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));

    // The camera has jumped back along its gaze, so that nothing comes in at a side.
    hide();
    cover->GetTransform().SetPosition({0, 20, 1});
    Camera::Main()->GetTransform().SetPosition({0, 0, -13});
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));

    // What joins the batch, in sight of the camera, shows at once.
    hide();
    const auto joining = AddMesh("cube", {3, 3, 0}, Vectors::One, hidden->SharedMaterial());
    joining->MakeStatic(8);
    // The new cube at (3, 3) lies beyond the cover's edge at 1.5. The batch's earlier hidden state
    // must not apply once its contents have grown.
    const Snapshot joined;
    ASSERT_TRUE(joining->IsBatched());
    EXPECT_THAT(joined.At(3, 3), Shows(Red));
}

TEST_F(DrawingTest, BatchedRenderersLookTheSameAndStillHideMoveAndChange) {
    const auto material = MakeMaterial(Red);
    const auto root = SceneObject::Create("Scenery");
    std::vector<Ref<MeshRenderer>> squares;
    for (const float y : {-4.0f, -2.0f, 0.0f, 2.0f}) {
        // The topmost square is mirrored, so the batch must also keep the front of an object with
        // negative scale.
        squares.push_back(AddMesh("quad", {2, y, 1}, {y > 0 ? -1 : 1, 1, 1}, material));
        squares.back()->GetTransform().SetParent(root->GetTransform());
    }
    // Counted before combining, as the measure for the batched picture.
    const int redPixels = Snapshot().Count(Red);

    const auto combiner = Make<MeshCombiner>();
    combiner->SetSearchRoots({root});
    combiner->CombineAll();
    // CombineAll only starts the work, which is finished after the next frame.
    EXPECT_TRUE(combiner->IsCombining());
    Step();
    EXPECT_TRUE(combiner->IsCombined());
    EXPECT_EQ(Snapshot().Count(Red), redPixels);
    EXPECT_TRUE(squares[0]->IsBatched());

    // One square is destroyed, one moved and one recoloured. In each case the picture must stop
    // showing what the batch was built from.
    DestroyNow(squares[0]->Owner());
    squares[1]->GetTransform().SetPosition({-2, -2, 1});
    squares[2]->OwnMaterial().SetMainColor(Green);
    // Looks at once, while the old batch has not been rebuilt, and again after 2 seconds, when the
    // moved square is batched anew. The picture must be the same both times.
    for (const float wait : {0.0f, 2.0f}) {
        RunFor(wait);
        const Snapshot screen;
        EXPECT_THAT(screen.At(2, -4), Shows(Black));
        EXPECT_THAT(screen.At(2, -2), Shows(Black));
        EXPECT_THAT(screen.At(-2, -2), Shows(Red));
        EXPECT_THAT(screen.At(2, 0), Shows(Green));
        EXPECT_THAT(screen.At(2, 2), Shows(Red));
        EXPECT_EQ(squares[1]->IsBatched(), wait > 0);
    }
}

TEST_F(DrawingTest, ADetailGroupShowsTheLevelThatFitsItsSize) {
    const auto group = Build(R"({"DetailGroup": {"levels": [{"minScreenHeight": 0.5, "renderers": ["Fine"]},
                                                            {"minScreenHeight": 0.15, "renderers": ["Coarse"]}]},
        "children": [{"name": "Fine", "MeshRenderer": {"mesh": "primitive:quad"}},
                     {"name": "Coarse", "MeshRenderer": {"mesh": "primitive:quad"}}]})");
    group->FindChild("Coarse")->Find<Renderer>()->OwnMaterial().SetMainColor(Red);
    // A quad of height 6 fills 0.6 of the view, above the limit of 0.5, and shows the fine level.
    // Height 3 gives 0.3 and the coarse one, while height 1 gives 0.1, below both limits, so
    // nothing is drawn.
    for (const auto& [scale, color] : {std::pair(6.0f, White), std::pair(3.0f, Red), std::pair(1.0f, Black)}) {
        group->GetTransform().SetLocalScale(Vector3(scale));
        EXPECT_THAT(Snapshot().At(0, 0), Shows(color)) << scale;
    }
}

TEST_F(DrawingTest, CanvasesSortByOrderAndOnlyWorldOnesHideBehindTheWorld) {
    // Hands prepared canvases to the renderer and owns the mesh and batches they point to, so it
    // must outlive every picture drawn with it.
    struct Source : CanvasSource {
        void CollectCanvases(std::vector<CanvasDraw>& draws) override { draws = canvases; }

        void Add(CanvasDraw canvas, const Color& color, Vector3 position, float size) {
            batches.push_back({.part = quad->Data().Part(0), .texture = Texture::Solid(color)});
            canvas.toWorld = ComposeMatrix(position, IdentityRotation, Vector3(size));
            canvas.mesh = quad.get();
            // The canvas keeps a pointer to this element. A deque leaves its elements in place
            // when it grows at the end, whereas a vector could move them and leave earlier
            // canvases pointing nowhere.
            canvas.batches = {&batches.back(), 1};
            canvases.push_back(canvas);
        }

        std::shared_ptr<Mesh> quad = LoadResource<Mesh>("primitive:quad");
        std::deque<CanvasBatch> batches;
        std::vector<CanvasDraw> canvases;
    } source;
    AddMesh("quad", Vectors::Zero, Vector3(10), MakeMaterial(Gray));
    // These two canvases use pixels: (50, 80) in a picture of 100 by 100 is the world point (0,
    // 3). The red one is 1 unit high there and the green one 3, so at (0, 2) only green remains.
    source.Add({.sortingOrder = 2}, Red, {50, 80, 0}, 10);
    source.Add({.sortingOrder = 1}, Green, {50, 80, 0}, 30);
    // It lies behind the grey quad and still shows, as the world does not hide it. Despite its
    // order of 9 it stays under the green canvas at (0, 2), so order only counts among canvases of
    // the same kind.
    source.Add({.space = CanvasSpace::Camera, .camera = Camera::Main().Get(), .sortingOrder = 9}, Blue, {0, 1, 5}, 4);
    // The two world canvases differ in depth: z = 1 is behind the grey quad and stays hidden, z =
    // -1 is in front and shows.
    source.Add({.space = CanvasSpace::World}, Yellow, {-3, -3, 1}, 2);
    source.Add({.space = CanvasSpace::World}, Yellow, {3, -3, -1}, 2);
    SetCanvasSource(&source);
    const Snapshot screen;
    // The source is a local variable, so it is taken back before it goes out of scope.
    SetCanvasSource(nullptr);

    EXPECT_THAT(screen.At(0, 3), Shows(Red));
    EXPECT_THAT(screen.At(0, 2), Shows(Green));
    EXPECT_THAT(screen.At(0, 0), Shows(Blue));
    EXPECT_THAT(screen.At(-3, -3), Shows(Gray));
    EXPECT_THAT(screen.At(3, -3), Shows(Yellow));
}

TEST_F(DrawingTest, DebugLinesLastTheirTimeAndMayIgnoreDepth) {
    CurrentDevice().screen = {.width = 1000, .height = 1000};
    AddMesh("quad", Vectors::Zero, Vector3(10), MakeMaterial(Gray));
    DrawDebugLine({-4, 1, 1}, {4, 1, 1}, Red, 1);
    // Both lines lie behind the quad. The last argument turns the depth test off, so only this one
    // shows through.
    DrawDebugLine({-4, 2, 1}, {4, 2, 1}, Green, 1, false);
    RunFor(0.5f);
    const Snapshot screen;
    EXPECT_THAT(screen.At(0, 1), Shows(Gray));
    EXPECT_THAT(screen.At(0, 2), Shows(Green));
    // Brings the total to 1.1 seconds, past the 1 second that the lines last.
    RunFor(0.6f);
    EXPECT_THAT(DebugLines(), testing::IsEmpty());
}

TEST_F(DrawingTest, AMeshOutlivesTheGraphicsThatDrewIt) {
    const auto quad = LoadResource<Mesh>("primitive:quad");
    // The mesh is held across the restart, so the second round draws it with graphics that did not
    // exist when it was first used.
    for (int run = 0; run < 2; ++run) {
        AddSquare(Vectors::Zero, Red)->SetMesh(quad);
        EXPECT_THAT(Snapshot().At(0, 0), Shows(Red));
        Restart();
        EXPECT_FALSE(HasGraphics());
        // The restart removed the stage, so it is built again for the next round.
        SetUpStage();
    }
}

TEST_F(DrawingTest, EveryShaderAndMaterialInContentLoadsAndCompiles) {
    Make<Light>();
    Camera::Main()->SetDepthMode(DepthTextureMode::Depth);
    // Loading happens here, but faults that only appear when a shader is compiled or used need the
    // picture below. For that reason each material gets a cube.
    for (const std::string& file : Content::List("materials")) {
        AddMesh("cube", Vectors::Zero, Vectors::One, LoadResource<Material>(file.substr(0, file.rfind('.'))));
    }
    for (const std::string& file : Content::List("shaders")) {
        // Shaders are loaded through their JSON descriptions, so other files in the directory are
        // skipped.
        if (file.ends_with(".json")) {
            const auto material = std::make_shared<Material>(LoadResource<Shader>(file.substr(0, file.rfind('.'))));
            material->SetMainTexture(Texture::Solid(White));
            AddMesh("cube", Vectors::Zero, Vectors::One, material);
        }
    }
    CaptureScreen();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DrawingTest, ABrokenShaderOrMeshIsReportedOnceAndTheRestIsDrawn) {
    Content::Provide("shaders/broken.glsl", "void main() { nonsense }");
    Content::Provide("shaders/broken.json", R"({"base": "shaders/toon", "source": "shaders/broken.glsl"})");
    AddSquare({0, 0, 0}, Red, "broken");
    // The mesh has a single vertex, but its indices also name vertices 1 and 2, which do not
    // exist.
    AddSquare({0, 0, 1}, Red)
        ->SetMesh(std::make_shared<Mesh>(MeshData{.positions = {Vectors::Zero}, .indices = {0, 1, 2}}));
    AddSquare({0, 0, 2}, Green);

    CaptureScreen();
    // This is the second picture, yet each fault is listed once below. Green is the farthest
    // square, so neither of the broken ones in front of it may cover it.
    EXPECT_THAT(Snapshot().At(0, 0), Shows(Green));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shaders/broken.glsl"), HasSubstr("index")));
}

TEST_F(DrawingTest, BrokenContentIsRefusedByName) {
    // A shader that names itself as its base would otherwise be followed without end.
    Content::Provide("loop.json", R"({"base": "loop"})");
    Content::Provide("misspelt.json", R"({"shader": "shaders/toon", "propertys": {}})");
    // Only the height is given for the picture. The stroke width and the width of the inner
    // rectangle must not be mistaken for the missing one.
    Content::Provide("sizeless.svg", R"(<svg stroke-width="4" height="4"><rect width="4"/></svg>)");
    Content::Provide("damaged.png", "not a picture");
    const auto isRefused = [](const std::string& words) {
        // Checks the type of the exception as well as its text, which has to name the file or word
        // at fault.
        return testing::ThrowsMessage<ContentError>(HasSubstr(words));
    };

    EXPECT_THAT([] { Shader::Load("loop"); }, isRefused("loop.json"));
    EXPECT_THAT([] { Material::Load("misspelt"); }, isRefused("propertys"));
    EXPECT_THAT([] { Texture::Load("sizeless"); }, isRefused("sizeless.svg"));
    EXPECT_THAT([] { Texture::Load("damaged"); }, isRefused("damaged.png"));
    EXPECT_THAT([] { Mesh::Load("primitive:teapot"); }, isRefused("teapot"));
}

}  // namespace

}  // namespace switchback
