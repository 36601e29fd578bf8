#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/remote_config/remote_config.h"

namespace switchback {

/// Answers from a list set in the scene, after a short pretended delay.
class DummyRemoteConfig : public RemoteConfig {
public:
    struct KeyValuePair {
        void Fields(FieldVisitor& field);

        std::string Key;
        std::optional<std::string> Value;
    };

    void Fields(FieldVisitor& field) override;

    bool IsReady() const override;

protected:
    AnyValue GetAnyValue(const std::string& key, const AnyValue& defaultValue) const override;

private:
    float _initializationDelay = 1.0f;  ///< Seconds of game time.
    std::vector<KeyValuePair> _testConfig;
    bool _showWarningLogs = false;
};

}  // namespace switchback
