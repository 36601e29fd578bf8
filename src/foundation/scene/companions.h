#pragma once

#include "engine/scene/scene_object.h"

namespace switchback {

/// A component of the same object that is looked up once, and attached (as a `TDefault`) when it is missing.
/// What was found stays the answer, even after its destruction.
template <class T, class TDefault = T>
class GetOrAdd {
public:
    const Ref<T>& Get(SceneObject& owner) const {
        if (!HasValue) {
            _value = owner.Find<T>();
            if (!_value) {
                _value = owner.Attach<TDefault>();
            }
            HasValue = true;
        }
        return _value;
    }

    /// Clear it to have the next `Get` look again.
    mutable bool HasValue = false;

private:
    mutable Ref<T> _value;
};

/// A component of an object or its active descendants that is looked up once. Finding none is remembered too.
template <class T>
class GetInChildren {
public:
    const Ref<T>& Get(const SceneObject& owner) const {
        if (!HasValue) {
            _value = owner.FindInChildren<T>();
            HasValue = true;
        }
        return _value;
    }

    /// Clear it to have the next `Get` look again.
    mutable bool HasValue = false;

private:
    mutable Ref<T> _value;
};

}  // namespace switchback
