#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Marks the object on which an authoring tool offers its control of the time scale.
class TimeScaler : public Component {};

}  // namespace switchback
