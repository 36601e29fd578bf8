#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/scene/errors.h"
#include "engine/scene/ref.h"

namespace switchback {

class DataAsset;
class FieldReader;
class SceneObject;
struct JsonValue;

/// The files of the content folder. Paths are relative to it; those of JSON files leave out ".json". Whatever is
/// missing or broken throws `ContentError`.
namespace Content {

/// With the file's ending.
bool Exists(std::string_view file);
/// The bytes of a file, named with its ending.
std::string Read(std::string_view file);
/// The files in and under a folder, with their endings, sorted.
std::vector<std::string> List(std::string_view folder);
/// Adds a file from memory, or replaces one that has not been loaded yet.
void Provide(std::string file, std::string bytes);

/// Parsed once and kept.
const JsonValue& Document(std::string_view path);
void ReadDocument(std::string_view path, const std::function<void(const FieldReader&)>& read);

/// A template's root or a data asset, whichever the file holds. Loaded once and kept.
Ref<Object> LoadObject(std::string_view path);
/// The stored tree, outside the scene: pass it to `MakeCopy`.
Ref<SceneObject> LoadTemplate(std::string_view path);
/// A data asset written in place of a reference.
DataAsset& ReadDataAsset(const FieldReader& reader);

template <class T>
Ref<T> LoadData(std::string_view path) {
    const Ref<T> asset = LoadObject(path).As<T>();
    if (!asset) {
        throw ContentError(std::string(path) + ".json holds no " + TypeName(typeid(T)));
    }
    return asset;
}

}  // namespace Content

namespace detail {

std::shared_ptr<Resource>& ResourceSlot(const std::type_info& type, const std::string& path);

}  // namespace detail

/// `T::Load(path)`, done once per path: everyone who asks shares the result.
template <class T>
std::shared_ptr<T> LoadResource(const std::string& path) {
    std::shared_ptr<Resource>& slot = detail::ResourceSlot(typeid(T), path);
    if (!slot) {
        slot = T::Load(path);
    }
    return std::static_pointer_cast<T>(slot);
}

}  // namespace switchback
