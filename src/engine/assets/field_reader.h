#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/json.h"
#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;
struct ContentScope;

/// Where the values being read come from.
struct ReadContext {
    std::string_view origin;      ///< The file, for messages.
    bool isContent = true;        ///< Content refuses unknown keys; a save ignores them.
    SceneObject* self = nullptr;  ///< The object that relative paths start from.
};

/// Reads one JSON value into a field. It knows its way back to the file, so that every complaint names the file, the
/// object and the field. A reader borrows its parent: do not keep one beyond the call that it was made in.
class FieldReader {
public:
    FieldReader(const JsonValue& value, const ReadContext& context, const ContentScope* scope = nullptr,
                std::string_view name = {});

    bool IsContent() const { return _context->isContent; }
    bool IsNull() const { return _value->kind == JsonValue::Kind::Null; }
    bool IsBool() const { return _value->kind == JsonValue::Kind::Bool; }
    bool IsInteger() const { return _value->kind == JsonValue::Kind::Integer; }
    bool IsNumber() const { return IsInteger() || _value->kind == JsonValue::Kind::Number; }
    bool IsText() const { return _value->kind == JsonValue::Kind::Text; }
    bool IsList() const { return _value->kind == JsonValue::Kind::List; }
    bool IsRecord() const { return _value->kind == JsonValue::Kind::Record; }

    // Each of these fails when the value is of another kind.
    bool Bool() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    double Number() const;
    const std::string& Text() const;
    std::size_t Size() const;
    FieldReader At(std::size_t index) const;
    std::span<const std::string> Keys() const;
    std::optional<FieldReader> Find(std::string_view key) const;
    FieldReader Require(std::string_view key) const;

    /// Reads any type that can be a field; defined in fields.h. In a save, a null text or list keeps its value.
    template <class T>
    void Read(T& value) const;
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// Fills the fields that `listFields` names; absent keys keep their values. `ownKey` is one the caller has read.
    void ReadRecord(const std::function<void(FieldVisitor&)>& listFields, std::string_view ownKey = {}) const;

    /// The first acceptable one among the named scene object and its components, or the named data asset.
    Object& ResolveReference(const std::function<bool(Object&)>& isAcceptable, const std::string& wanted) const;

    /// Throws a `ContentError` that says where.
    [[noreturn]] void Fail(std::string_view complaint) const;

    const JsonValue& Value() const { return *_value; }
    const ReadContext& Context() const { return *_context; }
    const ContentScope* Scope() const { return _scope; }

private:
    FieldReader Child(const JsonValue& value, std::string_view name, std::size_t index) const;
    void SubstituteParameter();
    void Expect(bool isAsExpected, std::string_view expected) const;
    std::string FieldPath() const;

    const JsonValue* _value;
    const ReadContext* _context;
    const ContentScope* _scope;
    const FieldReader* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

}  // namespace switchback
