#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace switchback {

/// Keeps an object inactive for as long as it exists, so that a copy made meanwhile runs none of its steps.
class DeactivatedScope {
public:
    explicit DeactivatedScope(SceneObject& object) : _object(object), _wasActive(object.IsActiveSelf()) {
        object.SetActive(false);
    }
    DeactivatedScope(const DeactivatedScope&) = delete;
    DeactivatedScope& operator=(const DeactivatedScope&) = delete;
    ~DeactivatedScope() {
        if (_object) {
            _object->SetActive(_wasActive);
        }
    }

private:
    Ref<SceneObject> _object;
    bool _wasActive;
};

namespace detail {

inline SceneObject& ObjectOf(SceneObject& object) {
    return object;
}
inline SceneObject& ObjectOf(Component& component) {
    return component.Owner();
}

template <class T>
inline constexpr bool IsPlainData =
    Record<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class T>
inline constexpr bool IsPlainData<std::shared_ptr<T>> = IsPlainData<T>;
template <class T>
inline constexpr bool IsPlainData<std::vector<T>> = IsPlainData<T>;

}  // namespace detail

namespace ObjectExtender {

/// Copies a scene object or a component's object, and lets `initialization` set the copy up before any of its steps
/// runs. The copy ends up as active as the source. When copying fails, that is logged and the result is empty.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool instantiateInWorldSpace,
                   const std::type_identity_t<std::function<void(T&)>>& initialization = {}) {
    SceneObject& source = detail::ObjectOf(*original);
    const bool isActive = source.IsActiveSelf();
    Ref<T> copy;
    {
        const DeactivatedScope deactivated(source);
        const KeepPose keep = instantiateInWorldSpace ? KeepPose::World : KeepPose::Local;
        if (!Guarded([&] { copy = MakeCopy(original, {.parent = parent, .keep = keep}); })) {
            LogError("Failed to instantiate Object " + source.Name());
            return {};
        }
        if (initialization) {
            initialization(*copy);
        }
    }
    if (copy) {
        detail::ObjectOf(*copy).SetActive(isActive);
    }
    return copy;
}

/// A copy of a data asset, which belongs to the caller.
template <std::derived_from<DataAsset> T>
std::unique_ptr<T> Instantiate(const T& original,
                               const std::type_identity_t<std::function<void(T&)>>& initialization = {}) {
    auto copy = std::make_unique<T>();
    CopyFields(original, *copy);
    copy->SetName(original.Name() + std::string(CopyMark));
    if (initialization) {
        initialization(*copy);
    }
    return copy;
}

}  // namespace ObjectExtender

namespace ObjectUtils {

/// A deep copy of a record's listed fields, of a number or a text, or of a list of or shared pointer to those. Any
/// other type is an ArgumentError.
template <class T>
T Clone(const T& source) {
    if constexpr (detail::IsPlainData<T>) {
        T copy{};
        CopyValue(source, copy, CopyMap());
        return copy;
    } else {
        throw ArgumentError("source: The type must be serializable.");
    }
}

}  // namespace ObjectUtils
}  // namespace switchback
