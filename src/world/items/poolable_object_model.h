#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;
class Transform;

/// What a `PoolableObject` shows.
class IPoolableObjectModel {
public:
    virtual ~IPoolableObjectModel() = default;

    /// Tells it apart from every other model, within one run.
    virtual ObjectId ModelId() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Ref<SceneObject> Instantiate(const Ref<Transform>& parent) const = 0;
};

}  // namespace switchback
