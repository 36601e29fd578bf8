#pragma once

#include <string>
#include <variant>

#include "engine/scene/event.h"
#include "services/service.h"

namespace switchback {

/// Tuning values that can be changed after release.
class RemoteConfig : public Service<RemoteConfig> {
public:
    using AnyValue = std::variant<bool, int, float, double, std::string>;

    /// A remote value with its on-device default. Nothing is cached: every read asks afresh.
    template <class T>
    class Parameter {
    public:
        Parameter(std::string key, T defaultValue) : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

        const std::string& Key() const { return _key; }
        const T& DefaultValue() const { return _defaultValue; }

        /// The default until the service exists and is ready.
        T Value() const {
            // Remote numbers with a fraction are doubles.
            using Remote = std::conditional_t<std::is_same_v<T, float>, double, T>;
            const bool isReady = HasInstance() && Instance().IsReady();
            return isReady ? static_cast<T>(Instance().GetValue<Remote>(_key, _defaultValue)) : _defaultValue;
        }
        operator T() const { return Value(); }

    private:
        std::string _key;
        T _defaultValue;
    };
    using ParameterBoolean = Parameter<bool>;
    using ParameterInt = Parameter<int>;
    using ParameterFloat = Parameter<float>;
    using ParameterDouble = Parameter<double>;
    using ParameterString = Parameter<std::string>;

    /// Raised once per run. Code that may start later polls `IsReady`.
    static Event<>& Ready();

    void Initialize() override;

    virtual bool IsReady() const = 0;

    template <class T>
    T GetValue(const std::string& key, const T& defaultValue) const {
        return std::get<T>(GetAnyValue(key, defaultValue));
    }

protected:
    /// The answer is of the same kind as the default.
    virtual AnyValue GetAnyValue(const std::string& key, const AnyValue& defaultValue) const = 0;

private:
    Routine AnnounceWhenReady();
};

}  // namespace switchback
