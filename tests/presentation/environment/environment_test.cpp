/*
 * Tests how camera zones, level lighting and material overrides change the look of a scene. The
 * zone fixture builds a level with a light, two particle systems, a trigger box at x = 50 and the
 * level's own lighting, and the tests then warp the camera rig in and out. Results are read from
 * the live render settings and from the affected components. The later tests cover lighting in the
 * picture and overrides that swap materials through a hierarchy.
 */
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/camera/camera_trigger.h"
#include "presentation/environment/environment_lighting.h"
#include "presentation/environment/environment_overrides.h"
#include "presentation/stage_fixture.h"

namespace switchback {

namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::HasSubstr;

class EnvironmentZoneTest : public StageTest {
protected:
    /// A zone far from the rig, in a level whose own lighting is created after it.
    void BuildLevel(bool changesFog) {
        rig = AddRig();
        // The null list entry and the empty light modifier are there on purpose, since the zone
        // has to skip both. Bees start with emission off, and the zone itself turns them on.
        level = Build(fmt::format(R"({{"children": [
            {{"name": "Sun", "Light": {{}}, "SpriteRenderer": {{}}}},
            {{"name": "Snow", "ParticleSystem": {{"loops": true, "rate": 20}}}},
            {{"name": "Bees", "ParticleSystem": {{"loops": true, "rate": 8, "emissionEnabled": false}}}},
            {{"position": [50, 0, 0], "BoxCollider": {{"size": 10}}, "EnvironmentCameraTrigger": {{
                "_ambientSkyColor": [1, 0, 0, 0], "_fog": {}, "_fogEndDistance": 20,
                "_particleSystemsToStartEmitting": ["/Snow", null], "_particleSystemsToStopEmitting": ["/Bees"],
                "_lightModifiers": [{{"Light": "/Sun", "Intensity": 0.2}}, {{}}],
                "_spriteRendererModifiers": [{{"SpriteRenderer": "/Sun", "Color": "#0000ff"}}]}}}},
            {{"EnvironmentLighting": {{"AmbientGroundColor": "#00ff00", "FogEndDistance": 100}}}}]}})",
                                  changesFog));
        Step();
    }

    // Looks up a direct child of the level and dereferences the result, so the name and the
    // component must exist.
    template <class T>
    T& Part(std::string_view name) {
        return *level->FindChild(name)->Find<T>();
    }

    Ref<TargetCamera> rig;
    Ref<SceneObject> level;
    // A reference, not a copy, so the tests read the values as they are at that moment.
    const RenderSettings& settings = RenderSettings::Current();
};

TEST_F(EnvironmentZoneTest, BlendsToItsLookAndBack) {
    BuildLevel(true);
    // Snow is meant to start on entry, so the zone keeps it off until then.
    EXPECT_FALSE(Part<ParticleSystem>("Snow").EmissionEnabled());
    EXPECT_TRUE(Part<ParticleSystem>("Bees").EmissionEnabled());

    // Halfway through its three seconds, the default ease has come three quarters of the way.
    rig->WarpTo({50, 0, 0});
    RunFor(1.5f);
    // At three quarters, intensity has gone from 1 towards 0.2 and stands at 1 - 0.75 * 0.8 = 0.4.
    // In the same way Snow is at 15 of 20, Bees at 2 of 8 and fog at 100 - 0.75 * 80 = 40.
    EXPECT_NEAR(Part<Light>("Sun").Intensity(), 0.4f, 0.02f);
    EXPECT_NEAR(Part<ParticleSystem>("Snow").EmissionRate(), 15, 0.3f);
    EXPECT_NEAR(Part<ParticleSystem>("Bees").EmissionRate(), 2, 0.2f);
    EXPECT_NEAR(settings.fogEndDistance, 40, 1.5f);

    RunFor(1.6f);
    // The zone's sky colour was given with alpha 0 and still counts, because a colour is skipped
    // when it is wholly clear.
    EXPECT_EQ(settings.ambientSkyColor, Red);
    EXPECT_EQ(settings.ambientGroundColor, Green) << "left clear by the zone";
    EXPECT_EQ(Part<Light>("Sun").ShadowStrength(), 0.5f);
    EXPECT_EQ(Part<SpriteRenderer>("Sun").GetColor(), Blue);
    // Once the rate has faded to nothing, emission is switched off too.
    EXPECT_FALSE(Part<ParticleSystem>("Bees").EmissionEnabled());

    rig->WarpTo(Vectors::Zero);
    RunFor(3.1f);
    EXPECT_EQ(settings.ambientSkyColor, Gray);
    EXPECT_EQ(settings.fogEndDistance, 100);
    // The original rate has to come back as well as the switch, or Bees would be on without
    // emitting.
    EXPECT_EQ(Part<ParticleSystem>("Bees").EmissionRate(), 8);
    EXPECT_TRUE(Part<ParticleSystem>("Bees").EmissionEnabled());
    EXPECT_FALSE(Part<ParticleSystem>("Snow").EmissionEnabled());
}

TEST_F(EnvironmentZoneTest, LeavingEarlyFadesFromTheFullLookAndFogIsOptional) {
    BuildLevel(false);
    rig->WarpTo({50, 0, 0});
    RunFor(0.3f);
    rig->WarpTo(Vectors::Zero);
    Step(3);
    // Just a tenth of the way in, the light is still far from 0.2. The way back starts from the
    // zone's full values all the same, so leaving early makes the light jump there first.
    EXPECT_NEAR(Part<Light>("Sun").Intensity(), 0.2f, 0.04f);
    // The zone lists an end distance of 20, but with its fog flag off that value is ignored.
    EXPECT_EQ(settings.fogEndDistance, 100);
}

TEST_F(EnvironmentZoneTest, AZoneThatIsSwitchedOffOnEntryLeavesTheSceneAsItWas) {
    BuildLevel(true);
    const auto zone = level->FindInChildren<CameraTrigger>();
    // The handler runs during the zone's own entry event, so the zone is disabled just as its
    // blend would begin.
    zone->Entered.Subscribe(zone, [&] { zone->SetEnabled(false); });
    rig->WarpTo({50, 0, 0});
    RunFor(3.1f);
    EXPECT_EQ(settings.fogEndDistance, 100);
}

using EnvironmentTest = StageTest;

TEST_F(EnvironmentTest, LightingReplacesTheSkyboxAndShowsInThePicture) {
    RenderSettings::Current().skybox = LoadResource<Material>("materials/sky");
    AddSquare(White, 2);
    EXPECT_GT(Snapshot().At(4, 4).b, 0.9f);

    Build(
        R"({"EnvironmentLighting": {"AmbientEquatorColor": "#ff0000", "Fog": true, "FogColor": "#0000ff", "FogEndDistance": 20}})");
    const Snapshot screen;
    // This point lies outside the square, so it shows the background, which turns black once the
    // skybox is gone.
    EXPECT_THAT(screen.At(4, 4), Shows(Black));
    // The white square takes the red equator light and is then mixed half and half with blue fog.
    EXPECT_THAT(screen.At(0, 0), Shows({0.5f, 0, 0.5f}));

    // A change made directly in the settings reaches the component's field when it is fetched.
    RenderSettings::Current().fogStartDistance = 7;
    const auto lighting = Scene::Find<EnvironmentLighting>();
    lighting->FetchFromScene();
    EXPECT_EQ(lighting->FogStartDistance, 7);
}

TEST_F(EnvironmentTest, OverridesSwapMaterialsInTheWholeHierarchyUnlessAnEntryIsRepeated) {
    const auto materialsWith = [&](std::string_view secondOriginal) {
        // The renderer is inactive and sits in a different branch from the overrides, so a swap
        // has to search from the top of the hierarchy and include inactive objects.
        const auto level = Build(fmt::format(R"({{"children": [
            {{"active": false, "MeshRenderer": {{"materials": ["materials/toon", "materials/gem", "materials/water"]}}}},
            {{"children": [{{"EnvironmentOverrides": {{"_overrides": [
                {{"Original": "materials/toon", "New": "materials/gem"}}, {{"Original": "{}", "New": "materials/lava"}}]}}}}]}}]}})",
                                             secondOriginal));
        std::vector<std::string> names;
        for (const auto& material : level->FindInChildren<Renderer>(Inactive::Include)->SharedMaterials()) {
            names.push_back(material->Name());
        }
        return names;
    };
    // Each slot is swapped once: toon becomes gem and does not go on to lava through the second
    // entry.
    EXPECT_THAT(materialsWith("materials/gem"), ElementsAre("gem", "lava", "water"));
    // With toon listed twice, no entry is applied, not even the first, and one error is logged.
    EXPECT_THAT(materialsWith("materials/toon"), ElementsAre("toon", "gem", "water"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice")));
}

TEST_F(EnvironmentTest, OverridesWithoutAParentWarnAndGo) {
    const auto overrides = Make<EnvironmentOverrides>();
    Step();
    // The component has removed itself, so its Ref is empty by now.
    EXPECT_FALSE(overrides);
    EXPECT_THAT(LogLines(), ElementsAre("EnvironmentOverrides script must have a parent game object."));
}

}  // namespace

}  // namespace switchback
