/*
 * Checks how CharacterFX swaps shaders, fades, tints and flashes a character. The fixture dresses
 * a cube in an authored material, attaches the component, and then reads back what the renderer
 * wears or overrides. The last test draws real squares and compares pixels, so it covers the path
 * from setter to picture. Fades and flashes advance with the stepped frames, so the step counts
 * belong to the expected values.
 */
#include "presentation/effects/character_fx.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "presentation/effects/shader_hash.h"
#include "presentation/stage_fixture.h"
#include "support/game_test.h"

namespace switchback {
namespace {

// The tests compare shaders by identity, so they rely on LoadResource returning the same Shader
// for the same name.
std::shared_ptr<Shader> ShaderNamed(const std::string& name) {
    return LoadResource<Shader>("shaders/" + name);
}

class CharacterFXTest : public GameTest {
protected:
    CharacterFXTest() {
        Build(R"({"template": "templates/game/game_resources"})");
        Dress("curved_toon");
    }

    // Builds another cube and repoints the members to it, so one test can go through several
    // shaders. The material is in place before CharacterFX is attached, and _authored keeps hold
    // of it for later comparison.
    void Dress(const std::string& shader) {
        const auto figure = Build(R"({"MeshRenderer": {"mesh": "primitive:cube"}})");
        _renderer = figure->Find<Renderer>();
        _renderer->SetSharedMaterial(_authored = std::make_shared<Material>(ShaderNamed(shader)));
        _fx = figure->Attach<CharacterFX>();
    }

    const Material& Worn() const { return *_renderer->SharedMaterial(); }

    std::shared_ptr<Material> _authored;
    Ref<Renderer> _renderer;
    Ref<CharacterFX> _fx;
};

TEST_F(CharacterFXTest, EachFamilyHasItsVariants) {
    // Gem and standard have no ambient variant and keep their plain shader, while mobile_diffuse
    // borrows the toon one.
    const std::array<std::string, 3> authoredPlainAndAmbient[] = {
        {"curved_gem", "gem", "gem"},
        {"curved_toon_layer", "toon_layer", "custom_ambient_toon_layer"},
        {"curved_toon", "toon", "custom_ambient_toon"},
        {"curved_mobile_diffuse", "mobile_diffuse", "custom_ambient_toon"},
        {"curved_alpha_toon", "alpha_toon", "custom_ambient_alpha_toon"},
        {"standard", "standard", "standard"}};
    for (const auto& [authored, plain, ambient] : authoredPlainAndAmbient) {
        SCOPED_TRACE(authored);
        Dress(authored);
        _fx->SetUsesCurvedShaders(false);
        EXPECT_EQ(Worn().GetShader(), ShaderNamed(plain));
        _fx->SetUsesCustomAmbientShaders(true);
        EXPECT_EQ(Worn().GetShader(), ShaderNamed(ambient));
        // Hiding needs transparency, so even gem and standard end up on the alpha shader here.
        _fx->SetIsVisible(false);
        EXPECT_EQ(Worn().GetShader(), ShaderNamed("custom_ambient_alpha_toon"));
        // Refreshing while hidden must not take the alpha shader for the authored one, or the last
        // check would fail.
        _fx->RefreshRenderersAndAllMaterials();
        _fx->SetIsVisible(true);
        // Custom ambient is still on at this point, so curved wins when both are set.
        _fx->SetUsesCurvedShaders(true);
        EXPECT_EQ(Worn().GetShader(), ShaderNamed(authored));
    }
}

TEST_F(CharacterFXTest, FadesOutThroughBlueAndBackToItsOwnShader) {
    const RoutineHandle fadeOut = _fx->FadeVisible(false);
    // Asking again for the fade that is already running returns its handle and starts no second
    // one.
    EXPECT_EQ(_fx->FadeVisible(false), fadeOut);
    Step(6);
    EXPECT_EQ(Worn().GetShader(), ShaderNamed("curved_alpha_toon"));
    EXPECT_NEAR(Worn().GetFloat(ShaderHash::Alpha), 0.4f, 0.12f);
    // The overlay gains strength twice as fast as the body loses it: at alpha 0.4 it stands at
    // 1.2, so it is not clamped to 1.
    EXPECT_FLOAT_EQ(Worn().GetColor(ShaderHash::OverlayColor).a, 2 * (1 - Worn().GetFloat(ShaderHash::Alpha)));
    // The fade works on a material other than the authored one, which other renderers could share.
    EXPECT_EQ(_authored->GetShader(), ShaderNamed("curved_toon"));

    const RoutineHandle fadeIn = _fx->FadeVisible(true);
    EXPECT_FALSE(fadeOut.IsRunning());
    // Turning round restarts from alpha 0 at once and does not pick up the half-faded value.
    EXPECT_EQ(Worn().GetFloat(ShaderHash::Alpha), 0);
    EXPECT_TRUE(RunUntil([&] { return !fadeIn.IsRunning(); }, 0.25f));
    EXPECT_EQ(Worn().GetShader(), ShaderNamed("curved_toon"));
    EXPECT_EQ(Worn().GetColor(ShaderHash::OverlayColor), Colors::Clear);
}

TEST_F(CharacterFXTest, SettingTheStateCutsAFadeShortAndLeavesNoTint) {
    _fx->FadeVisible(false);
    Step(5);
    _fx->SetIsVisible(true);
    // Long enough for a fade that was still running to show itself by lowering alpha again.
    RunFor(0.5f);
    EXPECT_EQ(Worn().GetFloat(ShaderHash::Alpha), 1);
    EXPECT_EQ(Worn().GetColor(ShaderHash::OverlayColor), Colors::Clear);
}

TEST_F(CharacterFXTest, AFlashDiesAwayOnTheRenderer) {
    _fx->Flash(Colors::Red);
    Step(6);
    // Halfway through its twelve frames the flash has lost just a sixteenth: 1 - 0.5^4 = 0.9375.
    EXPECT_NEAR(_renderer->Overrides().FindColor(ShaderHash::OverlayColor).value().a, 0.9375f, 1e-3f);
    Step(6);
    // The override stays in place with alpha 0; it is not removed.
    EXPECT_EQ(_renderer->Overrides().FindColor(ShaderHash::OverlayColor), Colors::Red.WithAlpha(0));
}

using CharacterLookTest = StageTest;

TEST_F(CharacterLookTest, AmbientValuesOverlaysAndFadesShowInThePicture) {
    using namespace Colors;
    AddGameResources();
    // The green backdrop stands behind the white square and shows through as that fades.
    AddSquare(Green, 10, {0, 0, 1});
    const auto fx = AddSquare(White, 2)->Owner().Attach<CharacterFX>();
    const auto seen = [] { return Snapshot().At(0, 0); };

    fx->SetAmbientIntensity(0.5f);
    EXPECT_THAT(seen(), Shows(Gray));
    fx->SetCustomAmbientColor(Blue);
    EXPECT_THAT(seen(), Shows({0, 0, 0.5f}));
    fx->SetUsesCurvedShaders(false);
    fx->SetUsesCustomAmbientShaders(true);
    fx->SetCustomAmbientColor(Red);
    EXPECT_THAT(seen(), Shows({0.5f, 0, 0}));
    fx->SetOverlayColor(Blue);
    EXPECT_THAT(seen(), Shows(Blue));

    fx->FadeVisible(false);
    Step(5);
    // About half of the blue-tinted square is left over the green, hence equal parts of both.
    EXPECT_THAT(seen(), Shows({0, 0.5f, 0.5f}, 0.1f));
    RunFor(0.2f);
    EXPECT_THAT(seen(), Shows(Green));

    fx->SetIsVisible(true);
    fx->Flash(Yellow);
    Step();
    EXPECT_THAT(seen(), Shows(Yellow));
}

}  // namespace
}  // namespace switchback
