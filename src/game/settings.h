#pragma once

#include <memory>
#include <string>

#include "engine/device/screen.h"
#include "engine/scene/component.h"
#include "foundation/scene/event_handler.h"

namespace switchback {

class AudioMixer;

/// The player's sound, haptics and graphics settings: keeps them in the preferences and applies them.
class Settings : public Component {
public:
    enum class GraphicsQualityType { Eco = 0, Normal = 1, High = 2 };

    static constexpr const char* MusicSaveString = "UseMusic";
    static constexpr const char* SFXSaveString = "UseSFX";
    static constexpr const char* HapticSaveString = "UseHaptics";
    static constexpr const char* GraphicSaveString = "GraphicType";

    /// A remote parameter: every run switches to `Eco` once the remote configuration is ready.
    static bool EcoModeByDefault();

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;
    void Operations(OperationVisitor& operation) override;

    // The stored values. These setters apply nothing. A stored value that is damaged reads as the default, which takes
    // its place in the preferences.
    bool UseMusic() const;
    void SetUseMusic(bool useMusic);
    bool UseSFX() const;
    void SetUseSFX(bool useSFX);
    bool UseHaptics() const;
    void SetUseHaptics(bool useHaptics);
    GraphicsQualityType GraphicsQuality() const;
    void SetGraphicsQuality(GraphicsQualityType quality);

    // These store and apply.
    void SetMusic(bool useMusic);
    void SetSFX(bool useSFX);
    void SetHaptic(bool useHaptics);
    void SetGraphics(GraphicsQualityType type);

    /// Silences a level while it is being entered, and gives it its voice back.
    void SetChangingLevelSounds(bool useSound);
    void ChangeCurrentLanguage(const std::string& languageCode);
    void RemoteConfigReady();

    const Resolution& SDResolution() const { return _sdResolution; }
    void SetSDResolution(const Resolution& resolution) { _sdResolution = resolution; }
    const Resolution& HDResolution() const { return _hdResolution; }
    void SetHDResolution(const Resolution& resolution) { _hdResolution = resolution; }

    EventHandler<Settings, GraphicsQualityType> GraphicsQualityChanged;
    EventHandler<Settings, const std::string&> CurrentLanguageChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SetGraphicsByNumber(int type) { SetGraphics(static_cast<GraphicsQualityType>(type)); }
    void MeasureScreen();
    void ApplyResolution() const;

    std::shared_ptr<AudioMixer> _audioMixer;

    bool _initialized = false;
    Resolution _measuredScreen;
    Resolution _sdResolution;
    Resolution _hdResolution;
};

}  // namespace switchback
