#pragma once

#include <span>

#include "engine/scene/ref.h"

namespace switchback {

class CarryCharacter;
class IInteractor;
class SceneObject;

/// Empty when the interactor has no pile to carry things in.
Ref<CarryCharacter> CarrierOf(const IInteractor& interactor);

/// Activates the first `count` of a station's fill indicators and deactivates the rest.
void ShowIndicators(std::span<const Ref<SceneObject>> indicators, int count);

}  // namespace switchback
