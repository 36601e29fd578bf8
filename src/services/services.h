#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "foundation/scene/singleton.h"

namespace switchback {

class IService;

/// The services by their abstract type.
using ServiceTable = std::map<std::type_index, Ref<IService>>;

class IService {
public:
    virtual ~IService() = default;

    virtual void Register(ServiceTable& table) = 0;
    /// Runs once every service is registered, so it may ask for any other.
    virtual void Initialize() = 0;
};

/// The registry of the services placed on and under its object. The scene alone decides which implementation serves.
class Services : public Singleton<Services> {
public:
    bool UseDontDestroyOnLoad() const override { return true; }

    template <class T>
    bool Contains() const {
        return _serviceTable.contains(typeid(T));
    }

    /// Throws `KeyNotFoundError` when nothing is registered under `T`.
    template <class T>
    T& Get() const {
        return dynamic_cast<T&>(Find(typeid(T)));
    }

protected:
    void OnAwake() override;

private:
    IService& Find(const std::type_info& type) const;

    std::vector<Ref<IService>> _services;
    ServiceTable _serviceTable;
};

}  // namespace switchback
