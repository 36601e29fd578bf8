#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/errors.h"
#include "engine/scene/event.h"

namespace switchback {

class CopyMap;
class FieldReader;

using OperationArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// Handed to `Operations`. An operation takes nothing, or one bool, int, float, text, or reference to an object.
class OperationVisitor {
public:
    using Operation = std::function<void(const OperationArgument&)>;

    /// `operation("Show", this, &Popup::Show)`
    template <class Self, class Class, class Result, class... Parameter>
    void operator()(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
        Visit(name, [self, method]([[maybe_unused]] const OperationArgument& argument) {
            static_cast<void>((self->*method)(Unpack<std::remove_cvref_t<Parameter>>(argument)...));
        });
    }

    /// `operation("Hide", [this] { SetShown(false); })`
    void operator()(std::string_view name, std::function<void()> action) {
        Visit(name, [action = std::move(action)](const OperationArgument&) { action(); });
    }

protected:
    ~OperationVisitor() = default;
    virtual void Visit(std::string_view name, Operation operation) = 0;

private:
    template <class T>
    static decltype(auto) Unpack(const OperationArgument& argument) {
        if constexpr (std::derived_from<T, Object>) {
            return *Expect<Ref<Object>>(argument).As<T>();
        } else if constexpr (std::is_same_v<T, float>) {
            return std::holds_alternative<int>(argument) ? float(Expect<int>(argument)) : float(Expect<T>(argument));
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return Expect<std::string>(argument);
        } else {
            return Expect<T>(argument);
        }
    }

    template <class T>
    static const T& Expect(const OperationArgument& argument) {
        if (!std::holds_alternative<T>(argument)) {
            throw ArgumentError("A bound operation was given an argument of the wrong kind.");
        }
        return std::get<T>(argument);
    }
};

/// Empty when the target lists no such operation. Call the result only while the target is alive.
OperationVisitor::Operation FindOperation(Object& target, std::string_view name);

/// The calls that content binds to an event: [{"target": "../Popup", "call": "Show", "with": 2}], or one of them
/// alone. The target defaults to the object itself. Without "with", a call gets the event's own argument.
struct BoundCalls {
    struct Call {
        Ref<Object> target;
        std::string operation;
        OperationArgument argument;
    };

    void Run(const OperationArgument& eventArgument) const;

    std::vector<Call> calls;
};

void ReadField(BoundCalls& bound, const FieldReader& reader);
void CopyField(const BoundCalls& from, BoundCalls& to, const CopyMap& counterparts);

/// An event with no or one argument that can also be a field. Raising it runs the calls bound in content, then the
/// subscribers from code. A copy keeps the first and not the second.
template <class... Argument>
class BoundEvent : public Event<Argument...>, public BoundCalls {
public:
    void Raise(Argument... argument) const {
        Run(OperationArgument(Pack(argument)...));
        Event<Argument...>::Raise(argument...);
    }

private:
    template <class T>
    static OperationArgument Pack(T& value) {
        if constexpr (std::is_convertible_v<T&, Ref<Object>>) {
            return Ref<Object>(value);
        } else if constexpr (std::is_convertible_v<T&, OperationArgument>) {
            return value;
        } else {
            return {};
        }
    }
};

}  // namespace switchback
