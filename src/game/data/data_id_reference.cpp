/*
 * Answers look-ups by id from the one GameResources instance. Asking for IData leaves the
 * narrowing to an asset type to the caller.
 */
#include "game/data/data_id_reference.h"

#include "game/data/game_resources.h"

namespace switchback {

Ref<IData> detail::FindRegisteredData(const std::string& id) {
    return GameResources::Instance().GetData<IData>(id);
}

bool detail::IsDataRegistered(const std::string& id) {
    return GameResources::Instance().ContainsData(id);
}

}  // namespace switchback
