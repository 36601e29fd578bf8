/*
 * Finds the object that a content field refers to, by a text such as "address:Class#2" or by a
 * record that describes a data asset in place. `ResolveReference` splits the text, `FindTarget`
 * follows the address from the place that its first character selects, and `Candidates` lists what
 * the target offers. The first candidate that the caller accepts, or the one with the given
 * ordinal, is the result.
 */
#include "engine/assets/content.h"
#include "engine/assets/content_scope.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/tree_builder.h"
#include "engine/scene/component.h"

namespace switchback {
namespace {

// Splits at the first separator only. Without one, the whole text is the first part and the second
// is empty.
std::pair<std::string_view, std::string_view> SplitAt(char separator, std::string_view text) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

Ref<SceneObject> FindById(const ContentScope* scope, std::string_view idAndPath) {
    const auto [id, path] = SplitAt('/', idAndPath);
    // Goes from the innermost file outwards. The first scope that knows the id decides, even if
    // its object is gone or has no such child.
    for (; scope; scope = scope->outer) {
        if (const auto found = scope->ids.find(id); found != scope->ids.end()) {
            return found->second ? found->second->FindChild(path) : nullptr;
        }
    }
    return {};
}

Ref<SceneObject> FindFromRoot(const ContentScope* scope, std::string_view path) {
    if (!scope) {
        return {};
    }
    // A scene has many roots, so the first name of the path picks one. A template has a single
    // root, entered before anything is read, and the path starts below it.
    return scope->isScene ? FindAmong(scope->roots, path) : scope->roots.front()->FindChild(path);
}

Ref<Object> FindTarget(const FieldReader& reader, std::string_view address) {
    if (address.starts_with('@')) {
        try {
            return Content::LoadObject(address.substr(1));
        } catch (const ContentError& error) {
            // Reported again from here so that the error names the field holding the address.
            reader.Fail(error.what());
        }
    }
    if (address.starts_with('#')) {
        return FindById(reader.Scope(), address.substr(1));
    }
    if (address.starts_with('/')) {
        return FindFromRoot(reader.Scope(), address.substr(1));
    }
    return reader.Context().self ? reader.Context().self->FindChild(address) : nullptr;
}

/// The target itself, then its components; with a class name, only the components of exactly that class.
std::vector<Object*> Candidates(Object& target, std::string_view className) {
    // The target stands first, so without a class name it is preferred to its own components
    // wherever both are acceptable.
    std::vector<Object*> candidates{&target};
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : sceneObject->Components()) {
            candidates.push_back(component.get());
        }
    }
    if (!className.empty()) {
        std::erase_if(candidates, [&](Object* candidate) { return TypeName(typeid(*candidate)) != className; });
    }
    return candidates;
}

}  // namespace

Object& FieldReader::ResolveReference(const std::function<bool(Object&)>& isAcceptable,
                                      const std::string& wanted) const {
    if (!IsContent()) {
        Fail("a saved document cannot refer to an object");
    }
    if (IsRecord()) {
        DataAsset& asset = Content::ReadDataAsset(*this);
        if (!isAcceptable(asset)) {
            Fail(fmt::format("expected {}", wanted));
        }
        return asset;
    }

    // The colon is split off first because an address may itself start with '#':
    // "#door/Hinge:Light#2" gives the address "#door/Hinge", the class "Light" and the ordinal
    // "2".
    const auto [address, selector] = SplitAt(':', Text());
    const auto [className, ordinal] = SplitAt('#', selector);
    const Ref<Object> target = FindTarget(*this, address);
    if (!target) {
        Fail(fmt::format("there is no object '{}'", address));
    }
    int count = 0;
    for (Object* candidate : Candidates(*target, className)) {
        // Ordinals start at 1 and count acceptable candidates only. They are compared as text, so
        // "0" and "02" match nothing.
        if (isAcceptable(*candidate) && (ordinal.empty() || ordinal == std::to_string(++count))) {
            return *candidate;
        }
    }
    Fail(fmt::format("'{}' has no {}", Text(), wanted));
}

}  // namespace switchback
