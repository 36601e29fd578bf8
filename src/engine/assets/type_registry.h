#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"

namespace switchback {

class FieldReader;

/// The component and data-asset classes that content may name.
class TypeRegistry {
public:
    struct Entry {
        const std::type_info* type;
        ComponentFactory makeComponent = nullptr;
        std::unique_ptr<DataAsset> (*makeAsset)() = nullptr;
    };
    /// Applies a lower-case key of a content object, before that object's components and children are made.
    using ObjectProperty = void (*)(SceneObject& object, const FieldReader& value);

    /// Under the class's own name unless another is given.
    template <class T>
    void Add(std::string name = TypeName(typeid(T))) {
        Entry entry{&typeid(T)};
        if constexpr (std::derived_from<T, Component>) {
            entry.makeComponent = &MakeComponent<T>;
        } else {
            entry.makeAsset = []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
        }
        _types.insert_or_assign(std::move(name), entry);
    }

    void AddObjectProperty(std::string key, ObjectProperty apply) { _properties[std::move(key)] = apply; }

    /// Null when unknown.
    const Entry* FindType(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : &found->second;
    }
    ObjectProperty FindObjectProperty(std::string_view key) const {
        const auto found = _properties.find(key);
        return found == _properties.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Entry, std::less<>> _types;
    std::map<std::string, ObjectProperty, std::less<>> _properties;
};

}  // namespace switchback
