/*
 * Turns a JSON tree into typed values through a chain of readers, each pointing back at the one it
 * came from. At, Find and Require go down a level through Child, which also swaps a "$name" text
 * for the parameter it names. The typed getters check the kind through Expect, and a mismatch ends
 * in Fail, which walks the chain back up to name the place. ReadRecord passes a visitor to the
 * record's field list and, for content, then looks for keys that no field took.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/content_scope.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

namespace switchback {
namespace {

constexpr int DeepestParameter = 32;

class ReadingVisitor : public FieldVisitor {
public:
    // Keys fails on anything but a record, so a wrong kind is reported before any field is
    // touched.
    explicit ReadingVisitor(const FieldReader& record) : _record(record), _isKnown(record.Keys().size()) {}

    void RefuseUnknownKeys(std::string_view ownKey) const {
        const auto keys = _record.Keys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!_isKnown[i] && keys[i] != ownKey) {
                // Find returns the last of equal keys, so only that one was marked. In {"a": 1,
                // "a": 2} item 0 stays unmarked while Find gives item 1, hence "given twice".
                _record.Require(keys[i]).Fail(&_record.Value().items[i] == _record.Value().Find(keys[i])
                                                  ? "there is no such field"
                                                  : "it is given twice");
            }
        }
    }

protected:
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        if (const JsonValue* member = _record.Value().Find(name)) {
            _isKnown[member - _record.Value().items.data()] = true;
            type.read(value, _record.Require(name));
        }
    }

private:
    const FieldReader& _record;
    std::vector<bool> _isKnown;
};

}  // namespace

FieldReader::FieldReader(const JsonValue& value, const ReadContext& context, const ContentScope* scope,
                         std::string_view name)
    : _value(&value), _context(&context), _scope(scope), _name(name) {
    SubstituteParameter();
}

FieldReader FieldReader::Child(const JsonValue& value, std::string_view name, std::size_t index) const {
    FieldReader child = *this;
    child._value = &value;
    child._parent = this;
    child._name = name;
    child._index = index;
    child.SubstituteParameter();
    // Only a substitution can make the chain endless, so the depth is counted only then. The count
    // takes in all enclosing readers, not just those with a parameter, and 33 are too many.
    if (child._value != &value) {
        int depth = 0;
        for (const FieldReader* outer = this; outer; outer = outer->_parent) {
            ++depth;
        }
        if (depth > DeepestParameter) {
            child.Fail("parameters are nested too deeply; does one contain itself?");
        }
    }
    return child;
}

void FieldReader::SubstituteParameter() {
    // A name that the scope lacks is no error here: the text stays as it is, '$' included.
    if (!_scope || !IsText() || !_value->text.starts_with('$')) {
        return;
    }
    const auto found = _scope->parameters.find(std::string_view(_value->text).substr(1));
    if (found != _scope->parameters.end()) {
        _value = found->second.value;
        // Any "$" texts inside the parameter's value are looked up in the scope it came with, and
        // complaints name that scope's file.
        _scope = found->second.scope;
    }
}

bool FieldReader::Bool() const {
    Expect(IsBool(), "true or false");
    return _value->integer != 0;
}

std::int64_t FieldReader::Integer(std::int64_t lowest, std::int64_t highest) const {
    // Tools that keep every number as a double write large integers with an exponent.
    const double number = Number();
    // 1e3 passes as 1000. The bound shuts out infinity and keeps the cast below defined, since
    // 2^63 does not fit.
    Expect(IsInteger() || (number == std::trunc(number) && std::abs(number) < 0x1p63), "a whole number of 64 bits");
    // A double holds every whole number only up to 2^53, so a true integer is taken from its own
    // member.
    const std::int64_t integer = IsInteger() ? _value->integer : static_cast<std::int64_t>(number);
    if (integer < lowest || integer > highest) {
        Fail(fmt::format("{} is out of range", integer));
    }
    return integer;
}

double FieldReader::Number() const {
    Expect(IsNumber(), "a number");
    return _value->number;
}

const std::string& FieldReader::Text() const {
    Expect(IsText(), "a text");
    return _value->text;
}

std::size_t FieldReader::Size() const {
    Expect(IsList(), "a list");
    return _value->items.size();
}

FieldReader FieldReader::At(std::size_t index) const {
    Expect(index < Size(), "a longer list");
    return Child(_value->items[index], {}, index);
}

std::span<const std::string> FieldReader::Keys() const {
    Expect(IsRecord(), "a record");
    return _value->keys;
}

std::optional<FieldReader> FieldReader::Find(std::string_view key) const {
    const auto keys = Keys();
    const JsonValue* member = _value->Find(key);
    // The child keeps only a view of its name, so it gets the document's key and not the caller's
    // text, which may be gone sooner.
    return member ? std::optional(Child(*member, keys[member - _value->items.data()], 0)) : std::nullopt;
}

FieldReader FieldReader::Require(std::string_view key) const {
    const std::optional<FieldReader> member = Find(key);
    if (!member) {
        Fail(fmt::format("'{}' is missing", key));
    }
    return *member;
}

void FieldReader::ReadRecord(const std::function<void(FieldVisitor&)>& listFields, std::string_view ownKey) const {
    ReadingVisitor visitor(*this);
    listFields(visitor);
    if (IsContent()) {
        visitor.RefuseUnknownKeys(ownKey);
    }
}

void FieldReader::Expect(bool isAsExpected, std::string_view expected) const {
    if (!isAsExpected) {
        Fail(IsText() ? fmt::format("expected {}, not \"{}\"", expected, _value->text)
                      : fmt::format("expected {}", expected));
    }
}

// For "name" in the third item of "items" the path grows from "" to "items", "items[2]" and
// "items[2].name".
std::string FieldReader::FieldPath() const {
    if (!_parent) {
        return std::string(_name);
    }
    const std::string outer = _parent->FieldPath();
    if (_parent->IsList()) {
        return fmt::format("{}[{}]", outer, _index);
    }
    return outer.empty() ? std::string(_name) : fmt::format("{}.{}", outer, _name);
}

void FieldReader::Fail(std::string_view complaint) const {
    std::string place(_scope ? _scope->file : _context->origin);
    if (_context->self) {
        place += fmt::format(", object '{}'", _context->self->Path());
    }
    if (const std::string field = FieldPath(); !field.empty()) {
        place += fmt::format(", field '{}'", field);
    }
    throw ContentError(fmt::format("{}: {}", place, complaint));
}

}  // namespace switchback
