/*
 * Copies fields from one record to another, and gives rotations and colours their JSON forms. A
 * copy takes two passes: the first collects the address and type of each source field, the second
 * walks the target's fields and takes the collected ones in turn.
 */
#include "engine/assets/fields.h"

namespace switchback {
namespace {

class CollectingVisitor : public FieldVisitor {
public:
    std::vector<std::pair<void*, const FieldType*>> fields;

protected:
    void Visit(std::string_view /*name*/, void* value, const FieldType& type) override {
        fields.emplace_back(value, &type);
    }
};

class CopyingVisitor : public FieldVisitor {
public:
    CopyingVisitor(const CollectingVisitor& source, const CopyMap& counterparts)
        : _source(source), _counterparts(counterparts) {}

protected:
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        // Each field type has a single FieldType object, so comparing addresses compares types.
        // Names are not compared, so both lists must run in the same order.
        if (_next >= _source.fields.size() || _source.fields[_next].second != &type) {
            throw InvalidOperationError(fmt::format("The original has no field to match '{}'.", name));
        }
        type.copy(_source.fields[_next++].first, value, _counterparts);
    }

private:
    const CollectingVisitor& _source;
    const CopyMap& _counterparts;
    std::size_t _next = 0;
};

// The returned list holds a reference, so the colour must outlive it.
detail::FieldList ChannelsOf(Color& color) {
    return [&color](FieldVisitor& field) {
        field("r", color.r);
        field("g", color.g);
        field("b", color.b);
        field("a", color.a);
    };
}

}  // namespace

void detail::CopyFields(const FieldList& from, const FieldList& to, const CopyMap& counterparts) {
    CollectingVisitor source;
    from(source);
    CopyingVisitor target(source, counterparts);
    to(target);
}

void ReadField(Quaternion& value, const FieldReader& reader) {
    if (reader.IsRecord()) {
        const auto parts = reader.As<Vector4>();
        // The constructor takes w first, while the vector has it last.
        value = Normalized(Quaternion(parts.w, parts.x, parts.y, parts.z));
    } else {
        const auto [pitch, yaw, roll] = reader.As<std::array<float, 3>>();
        value = FromEuler(pitch, yaw, roll);
    }
}

void WriteField(const Quaternion& value, FieldWriter& writer) {
    writer.Write(Vector4(value.x, value.y, value.z, value.w));
}

void ReadField(Color& value, const FieldReader& reader) {
    if (reader.IsText()) {
        const std::optional<Color> parsed = ParseHexColor(reader.Text());
        if (!parsed) {
            reader.Fail(fmt::format("'{}' is no colour", reader.Text()));
        }
        value = *parsed;
    } else if (reader.IsRecord()) {
        reader.ReadRecord(ChannelsOf(value));
    } else {
        // Three numbers get an alpha of 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1). Size fails on
        // anything but a list.
        value = Color(reader.Size() == 3 ? Vector4(reader.As<Vector3>(), 1.0f) : reader.As<Vector4>());
    }
}

void WriteField(const Color& value, FieldWriter& writer) {
    // Listing needs a colour that could be changed, so a copy stands in for the const one.
    Color channels = value;
    writer.WriteRecord(ChannelsOf(channels));
}

}  // namespace switchback
