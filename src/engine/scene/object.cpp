/*
 * Ties an object's lifetime to the lifeline it shares with its handles, and makes the type names
 * used in messages.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include "engine/scene/engine.h"
#include "engine/scene/errors.h"

namespace switchback {

void Lifeline::Free() {
    delete this;
}

// The count starts at one for the object itself. An object made without an engine has id 0.
Object::Object() : _lifeline(new Lifeline{.id = Engine::Exists() ? Engine::Current().NextObjectId() : 0}) {}

Object::~Object() {
    // Marking comes before the release, which may free the lifeline.
    MarkDestroyed();
    _lifeline->Release();
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view prefix : {"switchback::", "(anonymous namespace)::"}) {
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

void ThrowMissingReference(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = TypeName(pointerType);
    // Ref passes the type of a pointer, which works for an incomplete class too; "Component*"
    // loses its star here.
    name.pop_back();
    throw MissingReferenceError(wasDestroyed ? fmt::format("A {} was used after it was destroyed.", name)
                                             : fmt::format("An empty reference to a {} was used.", name));
}

}  // namespace switchback
