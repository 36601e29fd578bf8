/*
 * Turns the grading settings into the numbers and keywords that the grading material takes.
 * PreparePass writes them anew each time it is called, so a changed setting shows at the next
 * pass. The blur mask is the exception: it goes into the global render settings once, on start.
 * Without a material nothing is written and the pass gets null.
 */
#include "presentation/screen/color_grading.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace switchback {

namespace {

constexpr PropertyId HueCosId = "_HueCos";
constexpr PropertyId HueSinId = "_HueSin";
constexpr PropertyId HueVectorId = "_HueVector";
constexpr PropertyId ContrastId = "_Contrast";
constexpr PropertyId BrightnessId = "_Brightness";
constexpr PropertyId SaturationId = "_Saturation";
constexpr PropertyId CentralFactorId = "_CentralFactor";
constexpr PropertyId SideFactorId = "_SideFactor";
constexpr PropertyId BlurId = "_Blur";
constexpr PropertyId MaskTextureId = "_MaskTex";
constexpr PropertyId VignetteColorId = "_VignetteColor";
constexpr PropertyId VignetteAmountId = "_VignetteAmount";
constexpr PropertyId VignetteSoftnessId = "_VignetteSoftness";

/// Each component of the unit vector from black to white, about which hues turn.
constexpr float GreyAxis = 0.57735f;

/// Sharpening takes this much from each of a pixel's four neighbours, and gives the sum to the pixel.
constexpr float SideWeight = 0.8f;
constexpr float CentralWeight = 4.0f * SideWeight;

constexpr float IdleVignetteSoftness = 0.999f;

}  // namespace

void ColorGrading::MainModule::Fields(FieldVisitor& field) {
    field("Color", Color);
    field("ColorIntensity", ColorIntensity);
    field("Hue", Hue);
    field("Contrast", Contrast);
    field("Brightness", Brightness);
    field("Saturation", Saturation);
}

// Inside the class the member Material hides the type of that name, so the type is written with
// its namespace.
ColorGrading::ColorGrading() : Material(LoadResource<switchback::Material>("materials/color_grading")) {}

void ColorGrading::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Main", Main);
    field("Sharpness", Sharpness);
    field("Blur", Blur);
    field("BlurMask", BlurMask);
    field("VignetteColor", VignetteColor);
    field("VignetteAmount", VignetteAmount);
    field("VignetteSoftness", VignetteSoftness);
    field("Material", Material);
}

std::shared_ptr<Material> ColorGrading::PreparePass() {
    if (Material) {
        WriteColors();
        WriteFocus();
        WriteVignette();
    }
    return Material;
}

void ColorGrading::OnStart() {
    // With no mask, plain white stands in, which blurs the whole picture.
    RenderSettings::Current().globals.SetTexture(MaskTextureId, BlurMask ? BlurMask : Texture::Solid(Colors::White));
}

void ColorGrading::WriteColors() const {
    const float hue = static_cast<float>(Main.Hue) * DegreesToRadians;
    Material->SetMainColor(Main.Color * Main.ColorIntensity);
    Material->SetFloat(HueCosId, std::cos(hue));
    Material->SetFloat(HueSinId, std::sin(hue));
    // With the cosine and sine above, this is the last term of Rodrigues' formula for turning a
    // colour about the grey axis. A hue of 0 gives 1, 0 and a zero vector, which turns nothing;
    // 180 degrees gives 2 * 0.57735 = 1.1547 in each component.
    Material->SetVector(HueVectorId, Vector4(Vector3((1.0f - std::cos(hue)) * GreyAxis), 0.0f));
    Material->SetFloat(ContrastId, Main.Contrast + 1.0f);
    // Moves the range from -1 to 1 onto 0 to 1, so the neutral value is 0.5; contrast and
    // saturation go onto 0 to 2 and are neutral at 1.
    Material->SetFloat(BrightnessId, Main.Brightness * 0.5f + 0.5f);
    Material->SetFloat(SaturationId, Main.Saturation + 1.0f);
}

void ColorGrading::WriteFocus() const {
    Material->SetKeyword("BLUR", Blur > 0.0f);
    if (Blur > 0.0f) {
        Material->SetFloat(BlurId, Blur);
    }
    Material->SetKeyword("SHARPEN", Sharpness > 0.0f);
    if (Sharpness > 0.0f) {
        // The centre gains what the four sides lose, so evenly coloured areas keep their
        // brightness: a sharpness of 0.5 gives 2.6 and 0.4, and 2.6 - 4 * 0.4 = 1.
        Material->SetFloat(CentralFactorId, Sharpness * CentralWeight + 1.0f);
        Material->SetFloat(SideFactorId, Sharpness * SideWeight);
    }
}

void ColorGrading::WriteVignette() const {
    const bool isOn = VignetteAmount > 0.0f;
    Material->SetKeyword("VIGNETTE", isOn);
    if (isOn) {
        Material->SetColor(VignetteColorId, VignetteColor);
    }
    Material->SetFloat(VignetteAmountId, isOn ? 1.0f - VignetteAmount : 1.0f);
    // Measured from the value above, less the softness: an amount of 0.3 with a softness of 0.1
    // gives 0.7 and 0.6. When off, the pair is 1 and 0.999, so the two still differ.
    Material->SetFloat(VignetteSoftnessId, isOn ? 1.0f - VignetteSoftness - VignetteAmount : IdleVignetteSoftness);
}

}  // namespace switchback
