#pragma once

#include <string>
#include <vector>

#include "engine/assets/bound_event.h"
#include "engine/scene/component.h"

namespace switchback {

/// Lets the events of a clip raise events that are bound in content. An index outside its list is logged.
class AnimationEventUtils : public Component {
public:
    template <class T>
    struct EventTuple {
        void Fields(FieldVisitor& field);

        bool UseDifferentData = false;
        T Data{};
        BoundEvent<T> Event;
    };
    using IntEventTuple = EventTuple<int>;
    using FloatEventTuple = EventTuple<float>;
    using StringEventTuple = EventTuple<std::string>;
    using ObjectEventTuple = EventTuple<Ref<SceneObject>>;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void InvokeAllEvents();
    void InvokeEventAt(int index);
    void InvokeAllIntEvents();
    void InvokeIntEventAt(int index);
    void InvokeAllFloatEvents();
    void InvokeFloatEventAt(int index);
    void InvokeAllStringEvents();
    void InvokeStringEventAt(int index);
    void InvokeAllObjectEvents();
    void InvokeObjectEventAt(int index);

private:
    /// The events that take one kind of argument, and the value that they share.
    template <class T>
    struct TypedEvents {
        void InvokeAll() const;
        void InvokeAt(int index) const;

        bool useGlobalData = true;
        T globalData{};
        std::vector<EventTuple<T>> tuples;
    };

    std::vector<BoundEvent<>> _events;
    TypedEvents<int> _intEvents;
    TypedEvents<float> _floatEvents;
    TypedEvents<std::string> _stringEvents;
    TypedEvents<Ref<SceneObject>> _objectEvents;
};

}  // namespace switchback
