#pragma once

#include "engine/math/vector.h"

namespace switchback {

/// One direction of an off-mesh link.
struct Crossing {
    friend bool operator==(const Crossing&, const Crossing&) = default;

    Vector3 entry;
    Vector3 exit;
    int area = 0;
};

}  // namespace switchback
