/*
 * Turns the disabling of its object or itself into a request for an interstitial, under the id set
 * in its fields.
 */
#include "ui/popups/try_sow_interstitials_on_disable.h"

#include "engine/assets/fields.h"
#include "game/game.h"
#include "services/ads/interstitials.h"

namespace switchback {

void TrySowInterstitialsOnDisable::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_id", _id);
}

void TrySowInterstitialsOnDisable::OnDisable() {
    // Without a game instance, as may happen during teardown, nothing is requested.
    if (Game::HasInstance()) {
        Game::Instance().Interstitials()->TryShow(_id, true);
    }
}

}  // namespace switchback
