#include "sim/report.h"

#include "engine/assets/fields.h"

namespace switchback {

void Report::Fields(FieldVisitor& field) {
    field("state", state);
    field("game_seconds", gameSeconds);
    field("wall_seconds", wallSeconds);
    field("frame_us_p50", frameMicrosecondsP50);
    field("frame_us_p99", frameMicrosecondsP99);
    field("errors", errors);
    field("hikers_spawned", hikersSpawned);
    field("hikers_left", hikersLeft);
    field("hikers_at_summit", hikersAtSummit);
    field("oldest_hiker_seconds", oldestHikerSeconds);
    field("wallet", wallet);
    field("money_minted", moneyMinted);
    field("money_unaccounted", moneyUnaccounted);
    field("locked", locked);
    field("objectives_left", objectivesLeft);
    field("state_hash", stateHash);
}

}  // namespace switchback
