#pragma once

#include <optional>
#include <utility>

#include "engine/assets/fields.h"

namespace switchback {

/// An optional value that content can author: `{"HasValue": true, "Value": 45}`.
template <class T>
struct NullableValue {
    NullableValue() = default;
    NullableValue(const std::optional<T>& value) : HasValue(value.has_value()), Value(value.value_or(T{})) {}

    operator std::optional<T>() const { return ToOptional(); }
    std::optional<T> ToOptional() const { return HasValue ? std::optional<T>(Value) : std::nullopt; }

    void Fields(FieldVisitor& field) {
        field("HasValue", HasValue);
        field("Value", Value);
    }

    bool HasValue = false;
    T Value{};  ///< Means nothing without `HasValue`.
};

/// An object that content can switch off without losing it. `T` is what the object is held by: a `Ref`, a
/// `std::shared_ptr`, or the object itself when it is plain data such as a curve.
template <class T>
class NullableObject {
public:
    NullableObject() = default;
    NullableObject(T value) { SetValue(std::move(value)); }

    /// The object, whatever `HasValue` says.
    operator const T&() const { return _value; }
    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = IsSet(_value);
    }

    bool HasValue() const { return _hasValue; }
    void SetHasValue(bool hasValue) { _hasValue = hasValue; }

    void Fields(FieldVisitor& field) {
        field("_hasValue", _hasValue);
        field("_value", _value);
    }

private:
    /// A destroyed object counts: something was set.
    template <class U>
    static bool IsSet(const Ref<U>& value) {
        return !value.IsEmpty();
    }
    template <class U>
    static bool IsSet(const std::shared_ptr<U>& value) {
        return value != nullptr;
    }
    static bool IsSet(const auto& /*value*/) { return true; }

    bool _hasValue = false;
    T _value{};
};

}  // namespace switchback
