/*
 * Builds JSON by appending to one string, with no tree in between and no check that calls balance.
 * Commas come from Append, which looks at the last character, so callers give just keys and values
 * in order.
 */
#include "engine/assets/field_writer.h"

#include "engine/assets/fields.h"

namespace switchback {
namespace {

class WritingVisitor : public FieldVisitor {
public:
    explicit WritingVisitor(FieldWriter& writer) : _writer(writer) {}

protected:
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        _writer.Key(name);
        type.write(value, _writer);
    }

private:
    FieldWriter& _writer;
};

template <class Float>
std::string FiniteText(Float value) {
    constexpr Float Largest = std::numeric_limits<Float>::max();
    // NaN is tested first because clamp would let it through.
    std::string text = fmt::format("{}", std::isnan(value) ? Float{} : std::clamp(value, -Largest, Largest));
    // A bare "3" would be parsed as an integer, so 3 becomes "3.0"; "1e+20" already reads as a
    // float.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

void FieldWriter::Null() {
    Append("null");
}

void FieldWriter::Bool(bool value) {
    Append(value ? "true" : "false");
}

void FieldWriter::Integer(std::int64_t value) {
    Append(std::to_string(value));
}

void FieldWriter::Number(float value) {
    Append(FiniteText(value));
}

void FieldWriter::Number(double value) {
    Append(FiniteText(value));
}

void FieldWriter::Text(std::string_view value) {
    Append(QuoteJson(value));
}

void FieldWriter::BeginList() {
    Append("[");
}

void FieldWriter::EndList() {
    _json += ']';
}

void FieldWriter::BeginRecord() {
    Append("{");
}

void FieldWriter::Key(std::string_view name) {
    Append(QuoteJson(name) + ':');
}

void FieldWriter::EndRecord() {
    _json += '}';
}

void FieldWriter::WriteRecord(const std::function<void(FieldVisitor&)>& listFields) {
    BeginRecord();
    WritingVisitor visitor(*this);
    listFields(visitor);
    EndRecord();
}

void FieldWriter::Append(std::string_view value) {
    // After "[1" the last character is '1', so 2 adds ",2". A text that ends in '[' does not
    // mislead this, as its closing quote comes last.
    if (!_json.empty() && _json.back() != '[' && _json.back() != '{' && _json.back() != ':') {
        _json += ',';
    }
    _json += value;
}

}  // namespace switchback
