/*
 * Covers the helpers around scene objects: lookups, copying, layout, materials, layers, files,
 * timed components, triggers, launches and a generated collider. Many scenes are built from JSON,
 * where component names and fields are given as text and references are written as object paths.
 * Changes to such scenes take effect as the engine advances, so Step and RunFor stand between a
 * cause and its check. Wherever a shared resource is involved, a test works on a copy or verifies
 * that the shared one kept its value.
 */
#include <limits>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/errors.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/assets/asset_ref_extender.h"
#include "foundation/assets/lazy_resource.h"
#include "foundation/components/delay_action.h"
#include "foundation/components/shader_float_property_setter.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/vpath.h"
#include "foundation/foundation_test.h"
#include "foundation/physics/cone_collider.h"
#include "foundation/physics/rigidbody_utils.h"
#include "foundation/scene/companions.h"
#include "foundation/scene/component_extender.h"
#include "foundation/scene/layer.h"
#include "foundation/scene/material_extender.h"
#include "foundation/scene/widget_extenders.h"

namespace switchback {
namespace {

/// Can be made only once, so that copying it fails.
class Unique : public Component {
public:
    Unique() {
        // Exchange sets the flag and returns its old state, so the first construction passes and
        // the second throws.
        if (std::exchange(PerEngine<Made>().already, true)) {
            throw InvalidOperationError("There is only one.");
        }
    }

private:
    struct Made {
        bool already = false;
    };
};

using SceneHelpersTest = FoundationTest;

TEST_F(SceneHelpersTest, CompanionsAreLookedUpOnce) {
    const auto object = SceneObject::Create("Object");
    const GetInChildren<DelayAction> found;
    const GetOrAdd<DelayAction> added;
    // A miss is remembered like a hit. Though a component is added later, the answer stays empty
    // until HasValue is cleared, which makes the next Get search again.
    EXPECT_FALSE(found.Get(*object));
    EXPECT_EQ(added.Get(*object), added.Get(*SceneObject::Create("Other")));
    EXPECT_FALSE(found.Get(*object));
    found.HasValue = false;
    EXPECT_TRUE(found.Get(*object));
}

TEST_F(SceneHelpersTest, WritesPathsThroughTheHierarchy) {
    const auto root =
        Build(R"({"name": "Root", "children": [{"name": "X"}, {"name": "A", "children": [{"name": "B"}]}]})");
    Transform& b = root->FindChild("A/B")->GetTransform();
    // Counts from the top of the scene: the root is 0, "A" is the second child, 1, and "B" its
    // first, 0.
    EXPECT_EQ(TransformExtender::GetFullPathIndexes(b), "0/1/0");
    EXPECT_EQ(TransformExtender::GetRelativePath(b, root->GetTransform()), "A/B");
    // An empty path means the object itself and differs from no path at all, which is the answer
    // for an object outside the given ancestor.
    EXPECT_EQ(TransformExtender::GetRelativePath(b, b), "");
    EXPECT_EQ(TransformExtender::GetRelativePath(b, root->FindChild("X")->GetTransform()), std::nullopt);
    EXPECT_EQ(ComponentExtender::GetComponentInChildrenByName<Transform>(root->GetTransform(), "B"), &b);
}

TEST_F(SceneHelpersTest, ACopyIsSetUpBeforeItRunsAndAFailedOneIsNot) {
    const auto source = Make<DelayAction>();
    const auto copy =
        ObjectExtender::Instantiate(source, nullptr, true, [](DelayAction& made) { EXPECT_FALSE(made.IsCreated()); });
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    EXPECT_FALSE(ComponentExtender::InstantiateInactive(source)->IsCreated());

    // The source now holds the one Unique allowed, so copying it throws inside. The caller gets an
    // empty reference and a logged error, the callback is not run, and the source must still be
    // active afterwards.
    source->Owner().Attach<Unique>();
    EXPECT_FALSE(ObjectExtender::Instantiate(source, nullptr, true, [](DelayAction&) { FAIL(); }));
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to instantiate Object Object"));
    EXPECT_TRUE(source->IsActiveAndEnabled());
}

TEST_F(SceneHelpersTest, AnInactiveCopyOfAChildStandsWhereItsSourceDoes) {
    // The parent at 10 makes local and world position differ, so a copy mistaking one for the
    // other would stand elsewhere.
    const Ref<Transform> source = PointAt({1, 2, 3}, PointAt({10, 0, 0}));
    EXPECT_EQ(ComponentExtender::InstantiateInactive(source)->Position(), source->Position());
}

TEST_F(SceneHelpersTest, ARectangleFittedToItsParentCoversIt) {
    // Both the size, 10 against 100, and the scale of 2 have to be corrected before the corners
    // can agree.
    const auto parent = Build(R"({"rect": 100, "children": [{"name": "Child", "rect": 10, "scale": 2}]})");
    const auto child = parent->FindChild("Child")->Find<RectTransform>();
    RectLayoutExtender::FitToParent(*child);
    EXPECT_EQ(child->WorldCorners(), parent->Find<RectTransform>()->WorldCorners());
}

TEST_F(SceneHelpersTest, OnlyAPackedSpriteMovesAMaterialsTexture) {
    const auto material = LoadResource<Material>("materials/widget")->Copy();
    const auto whole = LoadResource<Sprite>("sprites/glyphs/help");
    const Sprite part(whole->GetTexture(), {0.25f, 0.5f, 0.25f, 0.5f}, whole->Size(), whole->Pivot(), {});
    // The part is set first so that its offset and scale are in place. The whole sprite then swaps
    // the texture and leaves both as they are, which is what the last two lines check.
    MaterialExtender::SetSpriteTexture(*material, part);
    MaterialExtender::SetSpriteTexture(*material, *whole);
    EXPECT_EQ(material->MainTexture(), whole->GetTexture());
    EXPECT_EQ(material->TextureOffset(Material::MainTextureId), Vector2(0.25f, 0.5f));
    EXPECT_EQ(material->TextureScale(Material::MainTextureId), Vector2(0.25f, 0.5f));
}

TEST_F(SceneHelpersTest, ClonesPlainDataDeeply) {
    const std::vector paths{std::make_shared<VPath>("a")};
    const auto clone = ObjectUtils::Clone(paths);
    // The pointers differ while the text agrees, so what they point to was copied as well. A bare
    // pointer is refused, as the last line shows.
    EXPECT_NE(clone[0], paths[0]);
    EXPECT_EQ(clone[0]->Value, "a");
    EXPECT_THROW(ObjectUtils::Clone(&paths), ArgumentError);
}

TEST_F(SceneHelpersTest, ALayerThatIsMissingAddsNoBit) {
    Content::Provide("data/layers.json", R"({"names": ["Default", "Terrain.Ground", "UI", "ObstaclePhysic.Low"]})");
    EXPECT_EQ(Layer::Overlay(), -1);
    // Of the layers in this mask, two are in the list, at 1 and 3, which gives 2 + 8. A missing
    // one has the number -1 and must be left out before shifting.
    EXPECT_EQ(Layer::MaskNavigationBuilding().bits, 0b1010u);
    // Layer numbers wrap at 32 bits, so 35 is looked up as 3.
    EXPECT_TRUE(Layer::IsLayerInMask(35, Layer::MaskNavigationBuilding()));
}

TEST_F(SceneHelpersTest, AnInstanceIsReleasedWhenItIsDestroyed) {
    Content::Provide("templates/crate.json", "{}");
    const AssetReference crate{"templates/crate"};
    const auto instance = AssetRefExtender::SafeInstantiate(crate);
    // A copy of the instance does not hold the asset, so its end must not lower the count.
    DestroyNow(MakeCopy(instance));
    EXPECT_EQ(AssetStore::Get().UseCount(crate), 1);
    DestroyNow(instance);
    EXPECT_EQ(AssetStore::Get().UseCount(crate), 0);
    EXPECT_ANY_THROW(AssetRefExtender::SafeInstantiate({"templates/missing"}));
}

TEST_F(SceneHelpersTest, ALazyResourceIsEmptyWhenItsPathNamesNothing) {
    LazyResource<Material> material;
    FromJson(R"({"_objectPath": "materials/toon"})", material);
    EXPECT_EQ(material.ObjectName(), "toon");
    EXPECT_TRUE(material.Get());
    // Filling the same holder again must also drop the material it has already loaded. A path that
    // leads nowhere gives an empty result, not an error.
    FromJson(R"({"_objectPath": "materials/missing"})", material);
    const auto request = material.GetAsync();
    Step();
    EXPECT_FALSE(request.Result());
}

TEST_F(SceneHelpersTest, FilesReadBackWhatWasWritten) {
    // Mixes all three kinds of line end. "\r\n" counts as one break, the two breaks after "a"
    // enclose an empty line, and the final break adds no further line.
    FileUtils::SavePersistentDataPathFile("lines", "a\r\n\nb\rc\n");
    EXPECT_THAT(FileUtils::Load(DataDirectory() + "/lines"), testing::ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(FileUtils::ToCSVLineString("a", nullptr, 3), "a,,3");

    FileUtils::SaveObjectToBinaryFile("path", VPath("x/y"));
    EXPECT_EQ(FileUtils::LoadObjectFromBinaryFile<VPath>("path").value().Value, "x/y");
    // A file of another type gives an empty result, whereas a file that is not there throws.
    EXPECT_FALSE(FileUtils::LoadObjectFromBinaryFile<int>("path"));
    FileUtils::DeleteFile("path");
    EXPECT_THROW(FileUtils::LoadObjectFromBinaryFile<VPath>("path"), std::system_error);
}

TEST_F(SceneHelpersTest, ADelayOutlivesItsComponentButNotItsObject) {
    const auto delay = Make<DelayAction>();
    int actions = 0;
    delay->Action.Subscribe(delay, [&] { ++actions; });
    RunFor(0.5f);
    delay->StartDelay();
    // Switching the object off and on drops the running countdown and begins a new one, so 0.9
    // seconds later nothing has fired.
    delay->Owner().SetActive(false);
    delay->Owner().SetActive(true);
    RunFor(0.9f);
    EXPECT_EQ(actions, 0);

    // Disabling just the component leaves the countdown running. The action arrives once, however
    // often the delay was started before.
    delay->SetEnabled(false);
    RunFor(2.0f);
    EXPECT_EQ(actions, 1);
}

TEST_F(SceneHelpersTest, ObjectsAppearAndGoOnTime) {
    const auto brief = Build(R"({"AutoDestroy": {}})");
    const auto late = Build(R"({"DelayActivation": {"Delay": 1, "Target": "Late"}, "children": [{"name": "Late"}]})")
                          ->FindChild("Late");
    Step(2);
    EXPECT_TRUE(brief);
    Step();
    EXPECT_FALSE(brief);
    // The JSON does not mark "Late" as inactive, so it was the component that hid it until its
    // time.
    EXPECT_FALSE(late->IsActiveSelf());
    RunFor(1.0f);
    EXPECT_TRUE(late->IsActiveSelf());
}

TEST_F(SceneHelpersTest, ADelayedActivationIsCancelledByDeactivatingButNotByDisabling) {
    const std::string json = R"({"DelayActivation": {"Delay": 1, "Target": "Late"}, "children": [{"name": "Late"}]})";
    const auto disabled = Build(json);
    const auto deactivated = Build(json);
    RunFor(0.5f);
    // At 0.5 seconds both objects are switched off and on again, one by its component and the
    // other as a whole.
    for (const bool isOn : {false, true}) {
        disabled->Components().back()->SetEnabled(isOn);
        deactivated->SetActive(isOn);
    }
    // 1.1 seconds in all is enough for the undisturbed countdown of 1. The other restarted at 0.5
    // and stands at 0.6, so it needs the last run to reach 1.1.
    RunFor(0.6f);
    EXPECT_TRUE(disabled->FindChild("Late")->IsActiveSelf());
    EXPECT_FALSE(deactivated->FindChild("Late")->IsActiveSelf());
    RunFor(0.5f);
    EXPECT_TRUE(deactivated->FindChild("Late")->IsActiveSelf());
}

TEST_F(SceneHelpersTest, ATriggerListenerIsSilentWhileDisabled) {
    const auto zone = Build(R"({"BoxCollider": {}, "children": [{"name": "Lamp", "active": false}],
        "BindableTriggerListener": {"OnEnterEvent": {"target": "Lamp", "call": "SetActive", "with": true},
                                    "OnExitEvent": {"target": "Lamp", "call": "SetActive", "with": false}}})");
    const auto visitor = Build(R"({"SphereCollider": {}})");
    Step(2);
    // The listener is the last component in the JSON. Disabled before the visitor leaves, it
    // ignores the exit, and the lamp that the entry lit stays on.
    zone->Components().back()->SetEnabled(false);
    visitor->GetTransform().SetPosition({9, 0, 0});
    Step(2);
    EXPECT_TRUE(zone->FindChild("Lamp")->IsActiveSelf());
}

TEST_F(SceneHelpersTest, AShaderValueIsWrittenOnlyWhileItsRendererIsInView) {
    Build(R"({"position": [0, 0, -5], "Camera": {"isMain": true}})");
    const auto cube = Build(R"({"MeshRenderer": {"mesh": "primitive:cube"},
        "ShaderFloatPropertySetter": {"enabled": false, "_renderer": ".", "_key": "_Glow", "_value": 2},
        "EnableWhenVisible": {"_targetScript": ".:ShaderFloatPropertySetter"}})");
    Step(2);
    // Behind the camera at -5 the cube is out of view, which disables the setter. The 3 is
    // therefore not written, and the override keeps the 2 from before.
    cube->GetTransform().SetPosition({0, 0, -50});
    Step(2);
    cube->Find<ShaderFloatPropertySetter>()->SetValue(3.0f);
    Step(2);
    EXPECT_EQ(cube->Find<Renderer>()->Overrides().FindFloat("_Glow"), 2.0f);
}

TEST_F(SceneHelpersTest, AnImageGetsAMaterialOfItsOwnToWriteTo) {
    const auto image = Build(R"({"rect": 10, "Image": {},
        "ShaderFloatPropertySetter": {"_image": ".", "_key": "_Glow", "_value": 2}})")
                           ->Find<Image>();
    Step();
    // The image now has a copy of its material. Writing to the shared one would change it for
    // everyone who loads it, hence the second check.
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(LoadResource<Material>("materials/widget")->GetFloat("_Glow"), 0.0f);
}

TEST_F(SceneHelpersTest, AHeavyBodyHitsWhatItWasAimedAt) {
    const auto body = Build(R"({"SphereCollider": {}, "RigidBody": {}, "RigidbodyPlus": {"_gravityMultiplier": 2}})");
    const Vector3 target(6, 1, 2);
    // The 2 at the end must match the body's gravity multiplier. With a plain 1 the body would end
    // about 4.9 units too low after one second of ordinary gravity; the 0.4 below leaves room for
    // the error of stepping.
    body->Find<RigidBody>()->SetVelocity(RigidbodyUtils::GetVelocityToHitTargetAtTime({}, target, 1.0f, 0.0f, 2.0f));
    RunFor(1.0f);
    EXPECT_LT(Distance(body->GetTransform().Position(), target), 0.4f);
}

TEST_F(SceneHelpersTest, NoLaunchArrivesInNoTime) {
    for (const float drag : {0.0f, 0.5f, -0.5f}) {
        // A tiny time is still valid: 1 / 1e-30 fits into a float. The usual drag formula divides
        // by 1 - exp(-drag * time), which rounds to zero here, so such times need separate
        // treatment.
        const Vector3 quick = RigidbodyUtils::GetVelocityToHitTargetAtTime({}, {1, 0, 0}, 1e-30f, drag);
        EXPECT_TRUE(IsFinite(quick)) << "drag " << drag;
        EXPECT_NEAR(quick.x, 1e30f, 1e24f) << "drag " << drag;

        // The smallest denormal is above zero, but its quotient overflows. NaN fails every ordered
        // comparison, so a check for "zero or less" would let it through.
        for (const float hitTime : {0.0f, -1.0f, std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            EXPECT_THROW(RigidbodyUtils::GetVelocityToHitTargetAtTime({}, {1, 0, 0}, hitTime, drag),
                         ArgumentOutOfRangeError)
                << hitTime << " s with drag " << drag;
        }
    }
}

TEST_F(SceneHelpersTest, AConeIsAClosedSliceThatIsRebuiltOnlyOnChange) {
    const auto object = Build(R"({"MeshCollider": {}, "ConeCollider": {}})");
    const auto cone = object->Find<ConeCollider>();
    const auto collider = object->Find<MeshCollider>();
    const std::shared_ptr<Mesh> mesh = collider->GetMesh();
    // Stops the test before the index 6 below could run past the end.
    ASSERT_EQ(mesh->Data().positions.size(), 8u);
    EXPECT_TRUE(Approximately(mesh->Data().positions[6], Vector3(0, -0.5f, 2)));

    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    const std::vector<std::uint32_t>& indices = mesh->Data().indices;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Pairs each corner with the next one of its triangle: for i = 5 the triangle starts at 3
        // and (5 + 1) % 3 is 0, so the edge leads from corner 5 back to corner 3.
        edges.emplace(indices[i], indices[i / 3 * 3 + (i + 1) % 3]);
    }
    // Edges are directed, and the set would swallow a repeated one, so 36 distinct edges mean 12
    // triangles without overlap. Each edge having its reverse means that neighbours share it with
    // opposite direction, which leaves no hole.
    EXPECT_EQ(edges.size(), 36u);
    EXPECT_TRUE(std::ranges::all_of(edges, [&](auto edge) { return edges.contains({edge.second, edge.first}); }));

    cone->SetIsTrigger(false);
    // These are the values the cone already has, so the very same mesh stays in place.
    cone->Set(30.0f, 2.0f);
    EXPECT_EQ(collider->GetMesh(), mesh);
    // A real change builds a new mesh, with fewer corners for the smaller angle. Afterwards the
    // collider is a trigger again, in spite of the earlier SetIsTrigger(false).
    cone->SetAngle(25.0f);
    EXPECT_EQ(collider->GetMesh()->Data().positions.size(), 6u);
    EXPECT_TRUE(cone->IsTrigger());
}

}  // namespace
}  // namespace switchback
