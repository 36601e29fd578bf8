#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace switchback {

class FieldVisitor;

/// Writes fields as compact JSON, keys in the order they are listed.
class FieldWriter {
public:
    /// Writes any type that can be a field; defined in fields.h.
    template <class T>
    void Write(const T& value);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// JSON has no infinity and no NaN: they are written as the largest finite value and as 0.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    void BeginList();
    void EndList();
    void BeginRecord();
    void Key(std::string_view name);
    void EndRecord();
    void WriteRecord(const std::function<void(FieldVisitor&)>& listFields);

    const std::string& Json() const { return _json; }

private:
    void Append(std::string_view value);

    std::string _json;
};

}  // namespace switchback
