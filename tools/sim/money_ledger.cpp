#include "sim/money_ledger.h"

#include "engine/scene/scene.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "world/economy/payment.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/upgrade_interactable.h"
#include "world/items/item_object.h"
#include "world/items/money_stack.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

const ItemData& MoneyItem() {
    return *NormalLevel::Current()->Data()->MoneyData();
}

bool IsCoin(const ItemObject& item) {
    return item.Data() == &MoneyItem();
}

template <class T, class Amount>
std::int64_t SumOverLevel(Amount amountOf) {
    std::int64_t sum = 0;
    for (const Ref<T>& thing : NormalLevel::Current()->Owner().FindAllInChildren<T>(Inactive::Include)) {
        sum += std::invoke(amountOf, *thing);
    }
    return sum;
}

std::int64_t PaidInto(const UpgradeInteractable& zone) {
    std::int64_t paid = zone.MoneySpent();
    for (int rank = 0; rank < zone.Rank() && rank < std::ssize(zone.Requirements()); ++rank) {
        paid += zone.Requirements()[rank].MoneyCost;
    }
    return paid;
}

}  // namespace

MoneyLedger::MoneyLedger() : _opening(Found()) {
    ItemObject::Spawned().Subscribe(this, [this](ItemObject& item) {
        _pickedUp.erase(item.Id());
        _minted += IsCoin(item) ? item.Value() : 0;
    });
    ItemObject::Picked().Subscribe(
        this, [this](ItemObject& item, IInventoryProvider& /*collector*/) { _pickedUp.insert(item.Id()); });
}

std::int64_t MoneyLedger::Found() const {
    const std::int64_t carried =
        std::int64_t{Wallet::Money()} + Game::Instance().Player()->Inventory().CountInFlight(MoneyItem());
    const std::int64_t paid = SumOverLevel<SpendAreaInteractable>(&SpendAreaInteractable::MoneySpent) +
                              SumOverLevel<TerraformableInteractable>(&TerraformableInteractable::MoneySpent) +
                              SumOverLevel<UpgradeInteractable>(PaidInto);
    return carried + LooseCoins() + SumOverLevel<MoneyStack>(&MoneyStack::TotalValue) + paid;
}

std::int64_t MoneyLedger::LooseCoins() const {
    std::int64_t sum = 0;
    for (const Ref<PoolableObject>& spawned : PoolableObject::SpawnedObjects()) {
        const Ref<ItemObject> item = spawned.As<ItemObject>();
        if (item && IsCoin(*item) && !item->Container() && !_pickedUp.contains(item.Id())) {
            sum += item->Value();
        }
    }
    return sum;
}

}  // namespace switchback
