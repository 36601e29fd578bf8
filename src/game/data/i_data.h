#pragma once

#include <string>

#include "engine/scene/errors.h"

namespace switchback {

/// A data asset that `GameResources` registers, and that saves refer to by id.
class IData {
public:
    /// A kind prefix and the asset's name: "ITEM.Money", "HIKER.Tourist", "LEVEL.Mountain".
    virtual std::string Id() const = 0;
    virtual void OnRegister() {}

protected:
    ~IData() = default;
};

/// No data is registered under an id that has to have some.
class DataNotFoundException : public Error {
public:
    using Error::Error;
};

}  // namespace switchback
