#pragma once

#include "foundation/logging/debug_utils.h"
#include "services/services.h"

namespace switchback {

/// Base of a service. `T` is the abstract type that derives from this, and under which any implementation registers.
template <class T>
class Service : public Component, public IService {
public:
    /// Throws `KeyNotFoundError` when the scene has no such service.
    static T& Instance() { return Services::Instance().Get<T>(); }
    /// Never creates the registry.
    static bool HasInstance() { return Services::HasInstance() && Services::Instance().Contains<T>(); }

    static std::string LogPrefix() { return TypeName(typeid(T)); }
    static void Log(const std::string& message, LogType logType = LogType::Log,
                    std::source_location where = std::source_location::current()) {
        DebugUtils::Log(message, LogPrefix(), logType, where);
    }

    void Register(ServiceTable& table) final {
        if (!table.emplace(typeid(T), this).second) {
            throw ArgumentError("Two services are registered as " + LogPrefix() + ".");
        }
    }
    void Initialize() override {}
};

}  // namespace switchback
