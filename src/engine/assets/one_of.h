#pragma once

#include <memory>

#include "engine/assets/fields.h"

namespace switchback {

/// A field that holds nothing, or a plain object of one of several kinds with a common base. In content it is null or
/// {"type": "Kind", ...its fields}. Naming the same kind again changes only the fields that are given.
template <class Base, class... Kinds>
class OneOf : public std::shared_ptr<Base> {
public:
    using std::shared_ptr<Base>::shared_ptr;

    friend void ReadField(OneOf& slot, const FieldReader& reader) {
        if (reader.IsNull()) {
            slot.reset();
        } else if (!(slot.template ReadAs<Kinds>(reader) || ...)) {
            reader.Require("type").Fail("this is no kind of " + TypeName(typeid(Base)));
        }
    }

    friend void CopyField(const OneOf& from, OneOf& to, const CopyMap& counterparts) {
        to.reset();
        (to.template CopyAs<Kinds>(from, counterparts), ...);
    }

private:
    template <class Kind>
    bool ReadAs(const FieldReader& reader) {
        const std::string name = TypeName(typeid(Kind));
        if (reader.Require("type").Text() != name.substr(name.rfind(':') + 1)) {
            return false;
        }
        std::shared_ptr<Kind> object = std::dynamic_pointer_cast<Kind>(*this);
        object = object ? object : std::make_shared<Kind>();
        reader.ReadRecord(detail::FieldsOf(*object), "type");
        *this = object;
        return true;
    }

    template <class Kind>
    void CopyAs(const OneOf& from, const CopyMap& counterparts) {
        if (const auto* original = dynamic_cast<const Kind*>(from.get())) {
            const auto copy = std::make_shared<Kind>();
            CopyFields(*original, *copy, counterparts);
            *this = copy;
        }
    }
};

}  // namespace switchback
