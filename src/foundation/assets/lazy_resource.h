#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/content.h"
#include "engine/assets/fields.h"
#include "engine/routines/task.h"

namespace switchback {

/// The path of a resource, a template or a data asset, which is loaded only when asked for.
template <class TObject>
class LazyResource {
public:
    using Handle = std::conditional_t<std::derived_from<TObject, Resource>, std::shared_ptr<TObject>, Ref<TObject>>;

    void Fields(FieldVisitor& field) { field("_objectPath", _objectPath); }

    /// Empty when the path names no `TObject`.
    Handle Get() const { return Load(_objectPath); }
    operator Handle() const { return Get(); }
    /// The same, a frame later.
    Task<Handle> GetAsync() const { return LoadLater(_objectPath); }

    /// The last segment of the path.
    std::string ObjectName() const { return _objectPath.substr(_objectPath.rfind('/') + 1); }

private:
    static Handle Load(const std::string& path) {
        try {
            if constexpr (std::derived_from<TObject, Resource>) {
                return LoadResource<TObject>(path);
            } else {
                return Content::LoadObject(path).As<TObject>();
            }
        } catch (const ContentError&) {
            return {};
        }
    }

    static Task<Handle> LoadLater(std::string path) {
        co_await NextFrame();
        co_return Load(path);
    }

    std::string _objectPath;
};

}  // namespace switchback
