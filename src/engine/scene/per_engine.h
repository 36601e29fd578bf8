#pragma once

#include <concepts>
#include <cstddef>

namespace switchback {

/// The points of a frame at which systems are stepped, in order.
enum class Phase {
    Input,
    Physics,  ///< Once per physics step, after the components' physics steps: none or several times a frame.
    Tweens,
    Agents,
    Animators,
    Layout,  ///< After the late steps: nothing moves any more.
    Draw,
};

/// Per-engine state that takes part in the frame. Systems are stepped in the order of their first use.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase phase) = 0;
};

namespace detail {

std::size_t NextStateSlot();
void* FindState(std::size_t slot);
void AddState(std::size_t slot, void* state, void (*free)(void*), System* system);

template <class T>
std::size_t StateSlot() {
    static const std::size_t slot = NextStateSlot();
    return slot;
}

}  // namespace detail

/// The running engine's `T` if it has been made, else null. For destructors and for code that must not make one.
template <class T>
T* FindPerEngine() {
    return static_cast<T*>(detail::FindState(detail::StateSlot<T>()));
}

/// The running engine's one `T`, in place of a mutable static: made on first use, and dropped at shutdown after
/// every scene object, in reverse order of making.
template <class T>
T& PerEngine() {
    T* state = FindPerEngine<T>();
    if (!state) {
        state = new T();
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) {
            system = state;
        }
        detail::AddState(
            detail::StateSlot<T>(), state, [](void* made) { delete static_cast<T*>(made); }, system);
    }
    return *state;
}

}  // namespace switchback
