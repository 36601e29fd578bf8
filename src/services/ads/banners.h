#pragma once

#include <optional>

#include "services/remote_config/remote_config.h"

namespace switchback {

/// Keeps the banner in its wanted state, which is hidden.
class Banners : public Component {
public:
    static constexpr float UpdateInterval = 0.1f;

    void Fields(FieldVisitor& field) override;

    /// The remote switch. It hides the component's own flag, which is `Component::Enabled`.
    bool Enabled() const { return _enabled.value(); }
    bool EnabledDefault() const;
    bool CanShow() const { return false; }

    void Show(bool value);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool _enabledDefault = false;  ///< Counts only inside the editor.

    std::optional<RemoteConfig::ParameterBoolean> _enabled;
    float _updateCooldown = 0;
};

}  // namespace switchback
