/*
 * Fills the type-to-service table when the registry wakes and answers lookups from it. A second
 * service under a type already taken throws out of the first loop, before any service is
 * initialized.
 */
#include "services/services.h"

namespace switchback {

void Services::OnAwake() {
    _services = Owner().FindAllInChildren<IService>();
    for (const Ref<IService>& service : _services) {
        service->Register(_serviceTable);
    }
    for (const Ref<IService>& service : _services) {
        service->Initialize();
    }
}

IService& Services::Find(const std::type_info& type) const {
    const auto found = _serviceTable.find(type);
    if (found == _serviceTable.end()) {
        throw KeyNotFoundError(fmt::format("No {} service is registered.", TypeName(type)));
    }
    return *found->second;
}

}  // namespace switchback
