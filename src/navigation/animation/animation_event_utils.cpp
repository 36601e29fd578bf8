/*
 * Raises events bound in content, either a whole list at once or one by index. Events without an
 * argument are raised straight from their list. The four kinds with an argument share
 * `TypedEvents`, which checks the index and chooses between the tuple's own value and the shared
 * one. The component's public methods forward to it and are registered as operations by name.
 */
#include "navigation/animation/animation_event_utils.h"

#include "engine/assets/fields.h"

namespace switchback {
namespace {

// Logs instead of throwing, so a wrong index skips one event and the caller carries on. With an
// empty list even index 0 is refused.
bool CheckIndex(int index, std::size_t count) {
    // The index is signed and the count unsigned; `std::cmp_greater_equal` compares their true
    // values, where a plain comparison would convert the index first.
    if (index < 0 || std::cmp_greater_equal(index, count)) {
        LogException(ArgumentOutOfRangeError(fmt::format("There is no animation event {} among {}.", index, count)));
        return false;
    }
    return true;
}

}  // namespace

// The template bodies are in this source, so a new kind of argument has to be instantiated here as
// well.
template <class T>
void AnimationEventUtils::EventTuple<T>::Fields(FieldVisitor& field) {
    field("UseDifferentData", UseDifferentData);
    field("Data", Data);
    field("Event", Event);
}

// Goes through `InvokeAt`, so the argument is chosen by the same rule whether one event is raised
// or all; an empty list does nothing.
template <class T>
void AnimationEventUtils::TypedEvents<T>::InvokeAll() const {
    for (int index = 0; index < std::ssize(tuples); ++index) {
        InvokeAt(index);
    }
}

template <class T>
void AnimationEventUtils::TypedEvents<T>::InvokeAt(int index) const {
    if (CheckIndex(index, tuples.size())) {
        const EventTuple<T>& tuple = tuples[index];
        // A tuple's own value needs at least two tuples, and either its own flag or the shared
        // value switched off. Take shared 5 and tuples 7 and 9, the first flagged: they raise 7
        // and 5, or 7 and 9 with `useGlobalData` false. A lone tuple gets the shared value even
        // when flagged.
        const bool usesOwnData = tuples.size() > 1 && (tuple.UseDifferentData || !useGlobalData);
        tuple.Event.Raise(usesOwnData ? tuple.Data : globalData);
    }
}

void AnimationEventUtils::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_events", _events);
    // The nested members are stored under flat keys of the component, so regrouping `TypedEvents`
    // need not change the content.
    field("_useGlobalIntData", _intEvents.useGlobalData);
    field("_globalIntData", _intEvents.globalData);
    field("_intEvents", _intEvents.tuples);
    field("_useGlobalFloatData", _floatEvents.useGlobalData);
    field("_globalFloatData", _floatEvents.globalData);
    field("_floatEvents", _floatEvents.tuples);
    field("_useGlobalStringData", _stringEvents.useGlobalData);
    field("_globalStringData", _stringEvents.globalData);
    field("_stringEvents", _stringEvents.tuples);
    field("_useGlobalObjectData", _objectEvents.useGlobalData);
    field("_globalObjectData", _objectEvents.globalData);
    field("_objectEvents", _objectEvents.tuples);
}

// The strings are what a caller by name has to match; the methods behind them can be renamed
// freely.
void AnimationEventUtils::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("InvokeAllEvents", this, &AnimationEventUtils::InvokeAllEvents);
    operation("InvokeEventAt", this, &AnimationEventUtils::InvokeEventAt);
    operation("InvokeAllIntEvents", this, &AnimationEventUtils::InvokeAllIntEvents);
    operation("InvokeIntEventAt", this, &AnimationEventUtils::InvokeIntEventAt);
    operation("InvokeAllFloatEvents", this, &AnimationEventUtils::InvokeAllFloatEvents);
    operation("InvokeFloatEventAt", this, &AnimationEventUtils::InvokeFloatEventAt);
    operation("InvokeAllStringEvents", this, &AnimationEventUtils::InvokeAllStringEvents);
    operation("InvokeStringEventAt", this, &AnimationEventUtils::InvokeStringEventAt);
    operation("InvokeAllObjectEvents", this, &AnimationEventUtils::InvokeAllObjectEvents);
    operation("InvokeObjectEventAt", this, &AnimationEventUtils::InvokeObjectEventAt);
}

void AnimationEventUtils::InvokeAllEvents() {
    for (const BoundEvent<>& event : _events) {
        event.Raise();
    }
}

void AnimationEventUtils::InvokeEventAt(int index) {
    // The check has to precede the access, as `operator[]` on a vector does not test its index.
    if (CheckIndex(index, _events.size())) {
        _events[index].Raise();
    }
}

void AnimationEventUtils::InvokeAllIntEvents() {
    _intEvents.InvokeAll();
}
void AnimationEventUtils::InvokeIntEventAt(int index) {
    _intEvents.InvokeAt(index);
}

void AnimationEventUtils::InvokeAllFloatEvents() {
    _floatEvents.InvokeAll();
}
void AnimationEventUtils::InvokeFloatEventAt(int index) {
    _floatEvents.InvokeAt(index);
}

void AnimationEventUtils::InvokeAllStringEvents() {
    _stringEvents.InvokeAll();
}
void AnimationEventUtils::InvokeStringEventAt(int index) {
    _stringEvents.InvokeAt(index);
}

void AnimationEventUtils::InvokeAllObjectEvents() {
    _objectEvents.InvokeAll();
}
void AnimationEventUtils::InvokeObjectEventAt(int index) {
    _objectEvents.InvokeAt(index);
}

}  // namespace switchback
