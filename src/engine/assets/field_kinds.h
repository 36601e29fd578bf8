/*
 * Supplies the overloads that read, write and copy fields of the standard kinds. Containers pass
 * their items back to the reader, the writer or CopyValue, so kinds can be nested. Content may use
 * short forms, such as an enum's name or one number for a whole vector, while saved data uses the
 * forms that the write overloads produce. Reading replaces the old value in most kinds, but maps
 * merge.
 */
#pragma once

// How the standard types are read, written and copied. Include fields.h, not this.

namespace switchback {

template <std::same_as<bool> T>
void ReadField(T& value, const FieldReader& reader) {
    value = reader.Bool();
}

// Takes exactly bool; a plain const bool& parameter would also accept numbers and pointers by
// conversion.
template <std::same_as<bool> T>
void WriteField(const T& value, FieldWriter& writer) {
    writer.Bool(value);
}

// The standard counts bool as integral, so without the exclusion a bool would match two overloads
// and be ambiguous.
template <class T>
concept FieldInteger = std::integral<T> && !std::same_as<T, bool>;

template <FieldInteger T>
void ReadField(T& value, const FieldReader& reader) {
    // Integer works with signed 64-bit bounds, so the top of an unsigned 64-bit type is cut to
    // INT64_MAX. For an 8-bit unsigned type the range is 0 to 255.
    constexpr auto Highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), Highest));
}

template <FieldInteger T>
void WriteField(const T& value, FieldWriter& writer) {
    writer.Integer(static_cast<std::int64_t>(value));
}

template <std::floating_point T>
void ReadField(T& value, const FieldReader& reader) {
    // Clamping comes before the cast, as a double beyond the range of float has no defined
    // conversion: 1e300 becomes the largest float.
    constexpr double Largest = std::numeric_limits<T>::max();
    value = static_cast<T>(std::clamp(reader.Number(), -Largest, Largest));
}

template <std::floating_point T>
void WriteField(const T& value, FieldWriter& writer) {
    writer.Number(value);
}

template <class T>
    requires std::is_enum_v<T>
void ReadField(T& value, const FieldReader& reader) {
    // Numbers, and everything in saved data, go through the underlying type, which matches the
    // integer that WriteField stores. Names are understood in content only.
    if (!reader.IsText() || !reader.IsContent()) {
        value = static_cast<T>(reader.As<std::underlying_type_t<T>>());
    } else if (const std::optional<T> named = ParseEnum<T>(reader.Text())) {
        value = *named;
    } else {
        reader.Fail("'" + reader.Text() + "' is no " + TypeName(typeid(T)));
    }
}

template <class T>
    requires std::is_enum_v<T>
void WriteField(const T& value, FieldWriter& writer) {
    // As the number is what gets saved, renaming an enumerator keeps old data readable, while
    // renumbering changes its meaning.
    writer.Integer(static_cast<std::int64_t>(value));
}

inline void ReadField(std::string& value, const FieldReader& reader) {
    value = reader.Text();
}

template <std::same_as<std::string> T>
void WriteField(const T& value, FieldWriter& writer) {
    writer.Text(value);
}

/// A vector is saved as a record with the keys x, y, z and w.
template <glm::length_t N, class T>
detail::FieldList AxesOf(const glm::vec<N, T>& vector) {
    // The list captures the vector by reference and must be used while that vector is alive.
    return [&vector](FieldVisitor& field) {
        for (glm::length_t axis = 0; axis < N; ++axis) {
            // One visitor serves both directions and takes a mutable reference. A writer must not
            // change the value through it, since the vector may be const.
            field(std::string_view("xyzw").substr(axis, 1), const_cast<T&>(vector[axis]));
        }
    };
}

template <glm::length_t N, class T>
void ReadField(glm::vec<N, T>& value, const FieldReader& reader) {
    // In content, 2 fills every axis with 2, a list gives the axes in order, and a record names
    // them. Saved data is always read as a record.
    if (reader.IsRecord() || !reader.IsContent()) {
        reader.ReadRecord(AxesOf(value));
    } else if (reader.IsNumber()) {
        value = glm::vec<N, T>(reader.As<T>());
    } else {
        // Going through an array makes a list of the wrong length fail before the vector is
        // touched.
        const auto axes = reader.As<std::array<T, N>>();
        std::copy(axes.begin(), axes.end(), &value[0]);
    }
}

template <glm::length_t N, class T>
void WriteField(const glm::vec<N, T>& value, FieldWriter& writer) {
    writer.WriteRecord(AxesOf(value));
}

void ReadField(Quaternion& value, const FieldReader& reader);
void WriteField(const Quaternion& value, FieldWriter& writer);
void ReadField(Color& value, const FieldReader& reader);
void WriteField(const Color& value, FieldWriter& writer);

// The signatures below take references, so these declarations are enough and the full types are
// not needed here.
class Curve;
class Gradient;
struct Bounds;
struct Rect;

void ReadField(Curve& value, const FieldReader& reader);
void ReadField(Gradient& value, const FieldReader& reader);
void ReadField(Bounds& value, const FieldReader& reader);
void ReadField(Rect& value, const FieldReader& reader);

/// Saved rows that are matched by their place in a list say so with `static constexpr bool IsMatchedByPlace = true`.
/// Only their lists may have empty places.
template <class T>
concept PlacedRow = T::element_type::IsMatchedByPlace;

// Replaces the whole list; each item starts from a fresh value, so nothing carries over from the
// old items or from the one before.
template <class T>
void ReadField(std::vector<T>& values, const FieldReader& reader) {
    values.clear();
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        T value{};
        const FieldReader item = reader.At(i);
        // In saved data a null is an error unless the rows are matched by place, where it keeps
        // later rows at their index. For a T without element_type, such as int, the concept is
        // simply false.
        if (item.IsNull() && !item.IsContent() && !PlacedRow<T>) {
            item.Fail("a list holds no null");
        }
        item.Read(value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void ReadField(std::array<T, N>& values, const FieldReader& reader) {
    // The length belongs to the type: with N = 3, a list of 2 fails before any element is changed.
    if (reader.Size() != N) {
        reader.Fail("expected " + std::to_string(N) + " values");
    }
    for (std::size_t i = 0; i < N; ++i) {
        reader.At(i).Read(values[i]);
    }
}

template <class List>
void WriteList(const List& values, FieldWriter& writer) {
    writer.BeginList();
    for (const typename List::value_type& value : values) {
        writer.Write(value);
    }
    writer.EndList();
}

template <class T>
void WriteField(const std::vector<T>& values, FieldWriter& writer) {
    WriteList(values, writer);
}

template <class T, std::size_t N>
void WriteField(const std::array<T, N>& values, FieldWriter& writer) {
    WriteList(values, writer);
}

template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, const CopyMap& counterparts) {
    to.clear();
    to.reserve(from.size());
    // Items are copied one at a time, because assigning the vector would leave references inside
    // them pointing at the originals' objects.
    for (const T& original : from) {
        T copy{};
        CopyValue(original, copy, counterparts);
        to.push_back(std::move(copy));
    }
}

template <class T, std::size_t N>
void CopyField(const std::array<T, N>& from, std::array<T, N>& to, const CopyMap& counterparts) {
    for (std::size_t i = 0; i < N; ++i) {
        CopyValue(from[i], to[i], counterparts);
    }
}

template <class T>
void ReadField(std::optional<T>& value, const FieldReader& reader) {
    if (reader.IsNull()) {
        value.reset();
    } else {
        // A value already present is read in place and keeps what the reader leaves alone, such as
        // map keys that are not stated. An empty one starts from T{}.
        reader.Read(value ? *value : value.emplace(T{}));
    }
}

template <class T>
void WriteField(const std::optional<T>& value, FieldWriter& writer) {
    // An empty optional becomes null, which ReadField turns back into an empty one.
    value ? writer.Write(*value) : writer.Null();
}

template <class T>
void CopyField(const std::optional<T>& from, std::optional<T>& to, const CopyMap& counterparts) {
    from ? CopyValue(*from, to.emplace(T{}), counterparts) : to.reset();
}

/// Reading adds to the map, so that an instance states only the keys it overrides.
template <class T, class Order>
void ReadField(std::map<std::string, T, Order>& values, const FieldReader& reader) {
    for (const std::string& key : reader.Keys()) {
        // With a = 1 and b = 2 in the map, reading only b = 5 leaves a = 1 and b = 5. An existing
        // value is read in place, so nested maps merge too.
        reader.Require(key).Read(values[key]);
    }
}

template <class T, class Order>
void WriteField(const std::map<std::string, T, Order>& values, FieldWriter& writer) {
    writer.BeginRecord();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.Write(value);
    }
    writer.EndRecord();
}

template <class T, class Order>
void CopyField(const std::map<std::string, T, Order>& from, std::map<std::string, T, Order>& to,
               const CopyMap& counterparts) {
    // Unlike reading, copying does not merge: keys that only `to` had are gone.
    to.clear();
    for (const auto& [key, value] : from) {
        CopyValue(value, to[key], counterparts);
    }
}

template <class T>
void ReadField(std::shared_ptr<T>& value, const FieldReader& reader) {
    constexpr bool IsResource = std::derived_from<T, Resource>;
    if (reader.IsNull()) {
        value.reset();
        return;
    }
    if constexpr (IsResource) {
        // Text names a file, loaded once and shared by path. Only a resource type that is also a
        // Record can be written out in place.
        if (!reader.IsRecord() || !Record<T>) {
            try {
                value = LoadResource<std::remove_const_t<T>>(reader.Text());
            } catch (const Error& error) {
                reader.Fail(error.what());
            }
            return;
        }
    }
    // Not compiled for a resource that is no Record, so such a class needs no default constructor.
    if constexpr (Record<T> || !IsResource) {
        // A saved record keeps its address; a resource may be shared, so it is never written over.
        if (!value || IsResource) {
            value = std::make_shared<T>();
        }
        reader.Read(*value);
    }
}

// Resources match neither this overload nor the copy below, so neither writes out or duplicates
// their contents.
template <class T>
    requires(!std::derived_from<T, Resource>)
void WriteField(const std::shared_ptr<T>& value, FieldWriter& writer) {
    value ? writer.Write(*value) : writer.Null();
}

template <class T>
    requires(!std::derived_from<T, Resource>)
void CopyField(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CopyMap& counterparts) {
    // Each pointer gets a record of its own, so two fields that shared one record no longer share
    // it in the copy.
    to = from ? std::make_shared<T>() : nullptr;
    if (from) {
        CopyValue(*from, *to, counterparts);
    }
}

template <class T>
void ReadField(Ref<T>& value, const FieldReader& reader) {
    // Tells the resolver which candidates will do: a T or anything derived from it. Its answer is
    // then cast to T.
    const auto isAcceptable = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = reader.IsNull() ? nullptr : Ref<Object>(reader.ResolveReference(isAcceptable, TypeName(typeid(T)))).As<T>();
}

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const CopyMap& counterparts) {
    // A plain assignment would leave the copy referring to the original's object.
    to = counterparts.Remap(from);
}

}  // namespace switchback
