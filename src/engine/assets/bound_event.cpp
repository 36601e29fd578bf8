/*
 * Turns the calls written in content into targets, operation names and arguments, and runs them
 * when an event is raised. Operations are found by name through a visitor that the target fills,
 * while reading to pick the target and again at each run.
 */
#include "engine/assets/bound_event.h"

#include "engine/assets/fields.h"

namespace switchback {
namespace {

class OperationFinder : public OperationVisitor {
public:
    static Operation Find(Object& target, std::string_view name) {
        OperationFinder finder;
        finder._wanted = name;
        target.Operations(finder);
        return std::move(finder._found);
    }

protected:
    void Visit(std::string_view name, Operation operation) override {
        if (name == _wanted) {
            // If a target lists a name twice, the later operation wins.
            _found = std::move(operation);
        }
    }

private:
    std::string_view _wanted;
    Operation _found;
};

// The kind of the JSON value decides the kind of argument: 2 becomes an int, 2.5 a float, and a
// record with "object" a reference to any object.
OperationArgument ReadArgument(const FieldReader& reader) {
    if (reader.IsBool()) {
        return reader.Bool();
    }
    if (reader.IsNumber()) {
        return reader.IsInteger() ? OperationArgument(reader.As<int>()) : OperationArgument(reader.As<float>());
    }
    if (reader.IsRecord()) {
        return reader.Require("object").ResolveReference([](Object&) { return true; }, "object");
    }
    return reader.Text();
}

BoundCalls::Call ReadCall(const FieldReader& reader) {
    // A misspelt key stops the load here and is not silently ignored.
    for (const std::string& key : reader.Keys()) {
        if (key != "target" && key != "call" && key != "with") {
            reader.Require(key).Fail("there is no such field");
        }
    }
    BoundCalls::Call call{.operation = reader.Require("call").Text()};
    if (const auto argument = reader.Find("with")) {
        call.argument = ReadArgument(*argument);
    }

    const JsonValue self{.kind = JsonValue::Kind::Text, .text = "."};
    const FieldReader target = reader.Find("target").value_or(FieldReader(self, reader.Context(), reader.Scope()));
    // Only a candidate that lists the operation is accepted, which is why Run calls the lookup's
    // result without testing it.
    call.target =
        target.ResolveReference([&](Object& candidate) { return FindOperation(candidate, call.operation) != nullptr; },
                                fmt::format("operation '{}'", call.operation));
    return call;
}

}  // namespace

OperationVisitor::Operation FindOperation(Object& target, std::string_view name) {
    return OperationFinder::Find(target, name);
}

void BoundCalls::Run(const OperationArgument& eventArgument) const {
    // Walks a copy, because an operation may change this list or destroy its owner.
    for (const Call& call : std::vector(calls)) {
        if (call.target) {
            // For an event raised with 3, a call with "with": 2 gets 2 and one without it gets 3.
            const bool hasOwnArgument = !std::holds_alternative<std::monostate>(call.argument);
            Guarded(
                [&] { FindOperation(*call.target, call.operation)(hasOwnArgument ? call.argument : eventArgument); });
        }
    }
}

void ReadField(BoundCalls& bound, const FieldReader& reader) {
    // A later read replaces the calls of an earlier one and does not add to them.
    bound.calls.clear();
    if (reader.IsRecord()) {
        bound.calls.push_back(ReadCall(reader));
        return;
    }
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        bound.calls.push_back(ReadCall(reader.At(i)));
    }
}

void CopyField(const BoundCalls& from, BoundCalls& to, const CopyMap& counterparts) {
    to.calls = from.calls;
    for (BoundCalls::Call& call : to.calls) {
        call.target = counterparts.Remap(call.target);
        // Other kinds of argument hold no reference and are complete after the list was copied.
        if (Ref<Object>* object = std::get_if<Ref<Object>>(&call.argument)) {
            *object = counterparts.Remap(*object);
        }
    }
}

}  // namespace switchback
