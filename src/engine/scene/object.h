#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace switchback {

class FieldVisitor;
class OperationVisitor;

/// Unique within one run of the engine, in order of creation. 0 is nobody.
using ObjectId = std::uint64_t;

/// What an object shares with the handles to it. It outlives the object for as long as any of them remains.
struct Lifeline {
    ObjectId id = 0;
    std::uint32_t holders = 1;
    bool isAlive = true;

    void Hold() { ++holders; }
    void Release() {
        if (--holders == 0) {
            Free();
        }
    }

private:
    void Free();
};

/// Anything a `Ref` can point to: scene objects, components, data assets, and plain objects that own subscriptions.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _lifeline->id; }
    /// False once destroyed. The memory of a scene object or component stays until the end of that frame.
    bool IsAlive() const { return _lifeline->isAlive; }

    /// Lists the authored fields; the one list serves loading, copying and saving. See engine/assets/fields.h.
    virtual void Fields(FieldVisitor& /*field*/) {}
    /// Called when content has filled the fields of this object and its whole tree. Throw to refuse them.
    virtual void CheckFields() const {}
    /// Lists the operations that content may bind to an event. See engine/assets/bound_event.h.
    virtual void Operations(OperationVisitor& /*operation*/) {}

protected:
    void MarkDestroyed() { _lifeline->isAlive = false; }

private:
    template <class>
    friend class Ref;

    Lifeline* _lifeline;
};

/// The name of a class as it is written in code, without our namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType, bool wasDestroyed);

}  // namespace switchback
