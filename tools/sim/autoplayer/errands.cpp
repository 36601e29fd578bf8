#include "sim/autoplayer/errands.h"

#include "game/game.h"
#include "game/levels/normal_level.h"
#include "world/camps/tent.h"
#include "world/characters/carry_character.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/payment.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/upgrade_interactable.h"
#include "world/items/item_object.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"
#include "world/objectives/game_level_objective.h"
#include "world/objectives/objectives.h"
#include "world/player/game_player.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/refill_point_interactable.h"
#include "world/stations/storage_interactable.h"

namespace switchback {
namespace {

constexpr float BuildingWorth = 2000;
constexpr float TileWorth = 300;
constexpr float UpgradeWorth = 40;
constexpr float RepairWorth = 15;
constexpr float RestockWorth = 150;
constexpr float LitterWorth = 3;
constexpr float LowShelf = 0.35f;

using Errands = std::vector<Errand>;
using ItemKind = PileableItemData::PileableItemType;

/// The level's things of one kind that are switched on. The level is searched once.
template <class T>
std::vector<Ref<T>> Running() {
    struct Found {
        std::vector<Ref<T>> all = NormalLevel::Current()->Owner().FindAllInChildren<T>(Inactive::Include);
    };
    std::vector<Ref<T>> running = PerEngine<Found>().all;
    std::erase_if(running, [](const Ref<T>& thing) { return !thing || !thing->IsActiveAndEnabled(); });
    return running;
}

const ItemPile& Pile() {
    return *Game::Instance().Player()->ControlledCharacter()->GetCarryCharacter().GetItemPile();
}

bool Carries(ItemKind kind) {
    Ref<PileableItemData> found;
    return Pile().HasType(kind, found);
}

bool CarriesRubbish() {
    return Carries(ItemKind::Trash) || Carries(ItemKind::TrashBag);
}

void Visit(Errands& errands, Interactable& thing, float worth, std::function<bool()> isDone) {
    errands.push_back({thing, thing.TriggerPosition(), worth, std::move(isDone)});
}

/// Only what can be paid in full. Buildings earn money, so they come first.
void AddPurchases(Errands& errands) {
    const int money = Wallet::Money();
    const Ref<GameLevelObjective> objective = Objectives::CurrentObjective();
    for (const auto& area : Running<SpendAreaInteractable>()) {
        if (!area->IsUnlocked() && area->RequireMoneyLeft() <= money) {
            Visit(errands, *area, BuildingWorth, [area] { return area->IsUnlocked(); });
        }
    }
    for (const auto& tile : Running<TerraformableInteractable>()) {
        const bool isObjective = objective && objective->ArrowTarget() == &tile->GetTransform();
        if (tile->RequiredMoneyLeft() <= money) {
            Visit(errands, *tile, isObjective ? BuildingWorth : TileWorth, [tile] { return tile->IsUnlocked(); });
        }
    }
    for (const auto& zone : Running<UpgradeInteractable>()) {
        if (zone->CostLeftToUpgrade() <= money) {
            Visit(errands, *zone, UpgradeWorth, [zone, rank = zone->Rank()] { return zone->Rank() > rank; });
        }
    }
}

void PickUp(Errands& errands, ItemObject& item, float worth) {
    errands.push_back({item, item.GetTransform().Position(), worth,
                       [item = SpawnedItem(item)] { return !item || !item->IsPickable(); }});
}

void AddTakings(Errands& errands) {
    for (const auto& stack : Running<MoneyStack>()) {
        const auto& coins = stack->ItemObjects();
        const auto coin = std::find_if(coins.begin(), coins.end(), [](auto& c) { return c && c->IsPickable(); });
        if (coin != coins.end()) {
            PickUp(errands, **coin, static_cast<float>(stack->TotalValue()));
        }
    }

    const bool wantsLitter = !Pile().IsFull() && !Running<RecycleTrashBinInteractable>().empty();
    for (const Ref<PoolableObject>& spawned : PoolableObject::SpawnedObjects()) {
        const Ref<ItemObject> item = spawned.As<ItemObject>();
        if (!item || item->Container() || !item->IsPickable()) {
            continue;
        }
        if (item->Data()->Type() == ItemData::ItemType::LevelCurrency) {
            // Loose coins seldom lie alone.
            PickUp(errands, *item, 2.0f * static_cast<float>(item->Value()));
        } else if (wantsLitter) {
            PickUp(errands, *item, LitterWorth);
        }
    }
}

void AddRestocking(Errands& errands, const Ref<RefillPointInteractable>& shelf) {
    if (Pile().Contains(*shelf->Item()) && !shelf->IsFull()) {
        Visit(errands, *shelf, 4 * RestockWorth,
              [shelf] { return shelf->IsFull() || !Pile().Contains(*shelf->Item()); });
        return;
    }
    if (shelf->FillingRate() > LowShelf || shelf->HasLoaderRegistered() || Pile().IsFull()) {
        return;
    }
    for (const auto& storage : Running<StorageInteractable>()) {
        if (storage->ItemStored() == shelf->Item()) {
            const int goodsWanted = Pile().Count() + 4;
            Visit(errands, *storage, RestockWorth,
                  [goodsWanted] { return Pile().IsFull() || Pile().Count() >= goodsWanted; });
        }
    }
}

void AddChores(Errands& errands) {
    for (const auto& tent : Running<Tent>()) {
        if (tent->IsBuilt() && !tent->IsRepaired()) {
            Visit(errands, *tent, RepairWorth, [tent] { return tent->IsRepaired(); });
        }
    }
    for (const auto& shelf : Running<RefillPointInteractable>()) {
        AddRestocking(errands, shelf);
    }
    for (const auto& recycling : Running<RecycleTrashBinInteractable>()) {
        if (CarriesRubbish()) {
            const float worth = LitterWorth * static_cast<float>(Pile().Count()) * (Pile().IsFull() ? 3.0f : 1.0f);
            Visit(errands, *recycling, worth, [] { return !CarriesRubbish(); });
        }
    }
}

}  // namespace

std::vector<Errand> ListErrands() {
    Errands errands;
    AddPurchases(errands);
    AddTakings(errands);
    AddChores(errands);
    return errands;
}

}  // namespace switchback
