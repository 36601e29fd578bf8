#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/enum_names.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/field_writer.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/errors.h"

// What can be a field, and how content writes it:
//   bool, integers, floats, std::string      as themselves
//   enum class                               "Name", or its number (a save writes the number)
//   Vector2/3/4, Vector2Int, Vector3Int      [x, y, z], or one number for all
//   Quaternion                               [pitch, yaw, roll] in degrees
//   Color                                    "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   Curve                                    a constant; a list of keys, each [time, value] (joined by straight
//                                            lines), [time, value, slope] or [time, value, in slope, out slope]; or
//                                            {"keys": [...], "wrap": "Loop"}
//   Gradient                                 [[time, colour], ...]
//   Bounds, Rect                             {"center": [x, y, z], "size": [x, y, z]}, [x, y, width, height]
//   a record: any type with Fields()         {"key": value}; absent keys keep their values. Its optional
//                                            OnFieldsRead() runs after reading and after copying.
//   std::vector, std::array, std::optional, std::map<std::string, T>, std::shared_ptr to a record
//   std::shared_ptr to a Resource            its path; or, if it has Fields(), the record itself
//   Ref<T>                                   null, ".", "Child/Path", "../Sibling", "/From/Root", "#id/Path",
//                                            "@templates/x", "@data/x", or a data asset in place: {"type": ...}.
//                                            Append ":Class" or ":Class#2" to choose among components.
// Any other type joins in with the free functions ReadField(T&, const FieldReader&) and
// WriteField(const T&, FieldWriter&), and, if it holds a Ref, CopyField(const T&, T&, const CopyMap&).

namespace switchback {

/// The counterparts of the objects in a tree that is being copied.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(original.Id(), &copy); }

    /// The counterpart, or the same reference when it points outside the tree.
    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const {
        const auto found = _copies.find(reference.Id());
        return found == _copies.end() ? reference : Ref<Object>(found->second).As<T>();
    }

private:
    std::unordered_map<ObjectId, Object*> _copies;
};

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& counterparts);

/// The three things that can be done to a field of some type.
struct FieldType {
    void (*read)(void* value, const FieldReader& reader);
    void (*write)(const void* value, FieldWriter& writer);
    void (*copy)(const void* from, void* to, const CopyMap& counterparts);
};

/// Handed to `Fields`, which must list the same fields in the same order every time.
class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr FieldType Type{
            [](void* field, const FieldReader& reader) { reader.Read(*static_cast<T*>(field)); },
            [](const void* field, FieldWriter& writer) { writer.Write(*static_cast<const T*>(field)); },
            [](const void* from, void* to, const CopyMap& counterparts) {
                CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), counterparts);
            }};
        Visit(name, &value, Type);
    }

protected:
    ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;
};

template <class T>
concept Record = requires(T& record, FieldVisitor& field) { record.Fields(field); };

namespace detail {

using FieldList = std::function<void(FieldVisitor&)>;

/// Listing is the same call for reading and writing, so it is not const; only reading changes the record.
template <Record T>
FieldList FieldsOf(const T& record) {
    return [&record](FieldVisitor& field) { const_cast<T&>(record).Fields(field); };
}

void CopyFields(const FieldList& from, const FieldList& to, const CopyMap& counterparts);

template <class T>
void AfterFields(T& record) {
    if constexpr (requires { record.OnFieldsRead(); }) {
        record.OnFieldsRead();
    }
}

/// Other tools write null for no text, no list and no record. In place of anything else it is damage.
template <class T>
bool MayBeSavedAsNull(const T& value) {
    if constexpr (requires { value.use_count(); }) {
        return !value || MayBeSavedAsNull(*value);
    } else {
        return requires { value.empty(); } || requires { value.has_value(); };
    }
}

}  // namespace detail

/// Deep copy of the listed fields between two records of one class.
template <Record T>
void CopyFields(const T& from, T& to, const CopyMap& counterparts = {}) {
    detail::CopyFields(detail::FieldsOf(from), detail::FieldsOf(to), counterparts);
    detail::AfterFields(to);
}

}  // namespace switchback

#include "engine/assets/field_kinds.h"

namespace switchback {

template <class T>
void FieldReader::Read(T& value) const {
    if (IsNull() && !IsContent()) {
        Expect(detail::MayBeSavedAsNull(value), "a value, not null");
        return;
    }
    if constexpr (requires { ReadField(value, *this); }) {
        ReadField(value, *this);
    } else {
        static_assert(Record<T>, "This type cannot be a field: see the top of fields.h.");
        ReadRecord(detail::FieldsOf(value));
        detail::AfterFields(value);
    }
}

template <class T>
void FieldWriter::Write(const T& value) {
    if constexpr (requires { WriteField(value, *this); }) {
        WriteField(value, *this);
    } else if constexpr (Record<T>) {
        WriteRecord(detail::FieldsOf(value));
    } else {
        throw NotSupportedError("A " + TypeName(typeid(T)) + " cannot be saved.");
    }
}

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& counterparts) {
    if constexpr (requires { CopyField(from, to, counterparts); }) {
        CopyField(from, to, counterparts);
    } else if constexpr (Record<T>) {
        CopyFields(from, to, counterparts);
    } else {
        to = from;
    }
}

template <class T>
std::string ToJson(const T& value) {
    FieldWriter writer;
    writer.Write(value);
    return writer.Json();
}

/// Overwrites the fields that a saved document has and ignores the keys that no field has. Throws `ContentError`.
template <class T>
void FromJson(std::string_view json, T& value, std::string_view origin = "JSON") {
    const JsonValue document = ParseJson(json, origin);
    const ReadContext context{.origin = origin, .isContent = false};
    const FieldReader reader(document, context);
    if (reader.IsNull()) {
        reader.Fail("the document is empty");
    }
    reader.Read(value);
}

}  // namespace switchback
