#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/scene/object.h"

namespace switchback {

/// A checked weak handle to an `Object`, or to an interface that one implements. It is empty, destroyed or alive;
/// only a living one tests true, and using any other throws `MissingReferenceError`. `T` may be incomplete where a
/// handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref(target, target ? LifelineOf(*target) : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other._lifeline) {}

    Ref(const Ref& other) : Ref(other._target, other._lifeline) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _lifeline(std::exchange(other._lifeline, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_lifeline, other._lifeline);
        return *this;
    }

    ~Ref() {
        if (_lifeline) {
            _lifeline->Release();
        }
    }

    bool IsAlive() const { return _lifeline && _lifeline->isAlive; }
    /// Never set, as opposed to destroyed.
    bool IsEmpty() const { return !_lifeline; }
    bool IsDestroyed() const { return _lifeline && !_lifeline->isAlive; }
    explicit operator bool() const { return IsAlive(); }

    /// The target's id, also after its destruction; 0 when empty.
    ObjectId Id() const { return _lifeline ? _lifeline->id : 0; }

    /// Null unless alive. The pointer is good until the end of the frame: never store it.
    T* Get() const { return IsAlive() ? _target : nullptr; }

    T& operator*() const {
        if (!IsAlive()) {
            ThrowMissingReference(typeid(T*), IsDestroyed());
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same object as another class or interface; empty when it is not one, or not alive.
    template <class U>
    Ref<U> As() const {
        U* converted = dynamic_cast<U*>(Get());
        return Ref<U>(converted, converted ? _lifeline : nullptr);
    }

    /// Identity: two handles to one object stay equal after it is destroyed.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifeline == other._lifeline;
    }
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    /// Order of creation, so that sorted containers behave the same in every run.
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Lifeline* lifeline) : _target(target), _lifeline(lifeline) {
        if (_lifeline) {
            _lifeline->Hold();
        }
    }

    template <class U>
    static Lifeline* LifelineOf(U& target) {
        if constexpr (std::convertible_to<U*, const Object*>) {
            return static_cast<const Object&>(target)._lifeline;
        } else {
            return dynamic_cast<const Object&>(target)._lifeline;
        }
    }

    T* _target = nullptr;
    Lifeline* _lifeline = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace switchback

template <class T>
struct std::hash<switchback::Ref<T>> {
    std::size_t operator()(const switchback::Ref<T>& ref) const { return ref.Id(); }
};
