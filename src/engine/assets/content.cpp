/*
 * Parses content files, builds the objects they hold and keeps both in one store per engine,
 * beside the shared resources. LoadObject answers from the store or builds the object, registering
 * it by path first. If that throws, the objects registered since the load began are dropped, while
 * parsed documents stay.
 */
#include "engine/assets/content.h"

#include <typeindex>

#include "engine/assets/fields.h"
#include "engine/assets/tree_builder.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene.h"

namespace switchback {
namespace {

struct LoadedContent {
    std::map<std::string, JsonValue, std::less<>> documents;
    // The type is part of the key, so one path can be loaded as two kinds of resource.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> resources;
    std::map<std::string, Ref<Object>, std::less<>> objects;
    std::vector<std::string> loadOrder;  ///< Of `objects`.
    // Owns the assets through pointers, so an asset being filled keeps its address when a nested
    // one is added.
    std::vector<std::unique_ptr<DataAsset>> dataAssets;
};

std::string FileOf(std::string_view path) {
    return std::string(path) + ".json";
}

DataAsset& MakeDataAsset(const FieldReader& reader) {
    const FieldReader typeName = reader.Require("type");
    const TypeRegistry::Entry* type = PerEngine<TypeRegistry>().FindType(typeName.Text());
    // A registered type that has no makeAsset is refused like an unknown one.
    if (!type || !type->makeAsset) {
        typeName.Fail(fmt::format("unknown data type '{}'", typeName.Text()));
    }
    return *PerEngine<LoadedContent>().dataAssets.emplace_back(type->makeAsset());
}

void FillDataAsset(DataAsset& asset, const FieldReader& reader) {
    reader.ReadRecord([&](FieldVisitor& field) { asset.Fields(field); }, "type");
    try {
        asset.CheckFields();
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

/// Each object is known by its path before its fields are read, so that files may refer to each other.
void LoadNewObject(std::string_view path) {
    LoadedContent& loaded = PerEngine<LoadedContent>();
    const auto announce = [&](Object& object) {
        loaded.objects.emplace(path, object);
        loaded.loadOrder.emplace_back(path);
    };
    // A "type" key at the top marks a data asset; a file without one is built as a template.
    if (!Content::Document(path).Find("type")) {
        BuildTemplate(path, announce);
        return;
    }
    Content::ReadDocument(path, [&](const FieldReader& reader) {
        DataAsset& asset = MakeDataAsset(reader);
        // "levels/mountain" gives "mountain". Without a slash, npos + 1 wraps to 0 and the whole
        // path is the name.
        asset.SetName(std::string(path.substr(path.rfind('/') + 1)));
        announce(asset);
        FillDataAsset(asset, reader);
    });
}

/// What a failed load brought in may point at the half-read object, so it is all loaded anew next time.
void ForgetObjectsSince(std::size_t count) {
    LoadedContent& loaded = PerEngine<LoadedContent>();
    for (; loaded.loadOrder.size() > count; loaded.loadOrder.pop_back()) {
        // For a data asset the cast gives an empty reference: it leaves the map but stays owned by
        // `dataAssets`.
        DestroyNow(loaded.objects.extract(loaded.loadOrder.back()).mapped().As<SceneObject>());
    }
}

}  // namespace

const JsonValue& Content::Document(std::string_view path) {
    auto& documents = PerEngine<LoadedContent>().documents;
    if (const auto found = documents.find(path); found != documents.end()) {
        return found->second;
    }
    const std::string file = FileOf(path);
    // Map entries do not move, so the returned reference stays valid as more documents are added.
    // If reading or parsing throws, nothing is stored and the next call tries again.
    return documents.emplace(path, ParseJson(Read(file), file)).first->second;
}

void Content::ReadDocument(std::string_view path, const std::function<void(const FieldReader&)>& read) {
    const std::string file = FileOf(path);
    const ReadContext context{.origin = file};
    read(FieldReader(Document(path), context));
}

Ref<Object> Content::LoadObject(std::string_view path) {
    LoadedContent& loaded = PerEngine<LoadedContent>();
    if (const auto found = loaded.objects.find(path); found != loaded.objects.end()) {
        if (found->second) {
            return found->second;
        }
        // The object has since been destroyed. Its entry must go, or the emplace for the new
        // object would be ignored.
        loaded.objects.erase(found);
        std::erase(loaded.loadOrder, path);
    }
    // Loads nest. If 5 objects are known and this one registers itself and 2 others before it
    // throws, the list is cut from 8 back to 5.
    const std::size_t countBefore = loaded.loadOrder.size();
    try {
        LoadNewObject(path);
    } catch (...) {
        ForgetObjectsSince(countBefore);
        throw;
    }
    return loaded.objects.find(path)->second;
}

Ref<SceneObject> Content::LoadTemplate(std::string_view path) {
    return LoadData<SceneObject>(path);
}

DataAsset& Content::ReadDataAsset(const FieldReader& reader) {
    DataAsset& asset = MakeDataAsset(reader);
    // An asset written in place has no path, so it is named after its type and not entered in
    // `objects`.
    asset.SetName(TypeName(typeid(asset)));
    FillDataAsset(asset, reader);
    return asset;
}

std::shared_ptr<Resource>& detail::ResourceSlot(const std::type_info& type, const std::string& path) {
    // The first request creates an empty slot for LoadResource to fill; if that load throws, the
    // slot stays empty and the next request loads again.
    return PerEngine<LoadedContent>().resources[{type, path}];
}

}  // namespace switchback
