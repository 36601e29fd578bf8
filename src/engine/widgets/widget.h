#pragma once

#include "engine/widgets/rect_transform.h"

namespace switchback {

/// A component whose object has a rectangle.
class Widget : public Component {
public:
    void CheckFields() const override { GetRectTransform(); }

    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;
};

/// The object's first component of a class, if that is enabled on an active object; else null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>().Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace switchback
