/*
 * Helpers that stations share for finding a carrier and showing fill levels.
 */
#include "world/stations/station_parts.h"

#include "foundation/interaction/interaction.h"
#include "world/characters/carry_character.h"

namespace switchback {

Ref<CarryCharacter> CarrierOf(const IInteractor& interactor) {
    Ref<CarryCharacter> carrier;
    return interactor.TryGetComponent(carrier) && carrier->GetItemPile() ? carrier : nullptr;
}

void ShowIndicators(std::span<const Ref<SceneObject>> indicators, int count) {
    for (const Ref<SceneObject>& indicator : indicators) {
        // With a count of 2, the first two indicators see 2 and 1; later ones see 0 or less.
        indicator->SetActive(count-- > 0);
    }
}

}  // namespace switchback
