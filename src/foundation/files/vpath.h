#pragma once

#include <string>
#include <utility>

#include "engine/assets/fields.h"

namespace switchback {

/// A text that is known to be a path.
struct VPath {
    VPath(std::string value = {}) : Value(std::move(value)) {}
    operator const std::string&() const { return Value; }

    void Fields(FieldVisitor& field) { field("Value", Value); }

    std::string Value;
};

}  // namespace switchback
