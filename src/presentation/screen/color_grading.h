#pragma once

#include <memory>

#include "engine/render/camera.h"

namespace switchback {

class Texture;

/// Tints, blurs, sharpens and vignettes its camera's picture. With the default values nothing changes.
class ColorGrading : public Component, public CameraPass {
public:
    struct MainModule {
        static constexpr MainModule Default() { return {}; }

        void Fields(FieldVisitor& field);

        switchback::Color Color = Colors::White;
        float ColorIntensity = 1.0f;
        int Hue = 0;  ///< Degrees.
        // From -1 to 1.
        float Contrast = 0.0f;
        float Brightness = 0.0f;
        float Saturation = 0.0f;
    };

    ColorGrading();

    void Fields(FieldVisitor& field) override;

    std::shared_ptr<switchback::Material> PreparePass() override;

    MainModule Main = MainModule::Default();
    float Sharpness = 0.0f;
    float Blur = 0.0f;
    std::shared_ptr<Texture> BlurMask;  ///< White where the picture is blurred; none means everywhere.
    Color VignetteColor = Colors::Black;
    float VignetteAmount = 0.0f;
    float VignetteSoftness = 0.0001f;
    std::shared_ptr<switchback::Material> Material;

protected:
    void OnStart() override;

private:
    void WriteColors() const;
    void WriteFocus() const;
    void WriteVignette() const;
};

}  // namespace switchback
