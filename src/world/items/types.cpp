/*
 * Adds the item types to the registry in one call. An item type left off this list is not
 * registered by it, so a new one needs its own line.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/items/buoyant_item_object.h"
#include "world/items/coin_sound.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"

namespace switchback {

void RegisterItemTypes(TypeRegistry& types) {
    types.Add<BuoyantItemObject>();
    types.Add<CoinSound>();
    types.Add<CurrencyItemData>();
    types.Add<ItemObject>();
    types.Add<ItemPile>();
    types.Add<ItemStack>();
    types.Add<MoneyStack>();
    types.Add<PileableItemData>();
    types.Add<PoolableObject>();
}

}  // namespace switchback
