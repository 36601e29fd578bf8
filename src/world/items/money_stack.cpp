#include "world/items/money_stack.h"

#include "engine/assets/fields.h"
#include "foundation/numbers/clamps.h"
#include "game/profile/saved_amount.h"

namespace switchback {
namespace {

constexpr const char* ValueRequired = "A money stack cannot spawn a coin without being told its value.";

}  // namespace

void MoneyStack::MoneyGameProfile::Fields(FieldVisitor& field) {
    GameProfile::Fields(field);
    field("TotalValue", TotalValue);
}

void MoneyStack::LoadProfile(std::shared_ptr<MoneyGameProfile> profile) {
    // Worth nothing: any coins that it still shows are shared out at 0.
    MendSavedAmount(profile->TotalValue, "TotalValue", Owner().Path());
    ItemStack::LoadProfile(profile);
    // The total is the worth of the coins in the stack and nothing else, so a total without a coin is damage. No coin
    // could hand it out, and kept, it would go to the coins that the stack holds at the next load.
    if (IsEmpty()) {
        MendSavedAmountAbove(profile->TotalValue, 0, "TotalValue", Owner().Path());
    }
    _moneyProfile = std::move(profile);
    SetTotalValue(TotalValue());

    int valueLeft = TotalValue();
    int coinsLeft = Count();
    for (const Ref<ItemObject>& coin : ItemObjects()) {
        if (coin) {
            coin->SetValue(valueLeft / coinsLeft--);
            valueLeft -= coin->Value();
        }
    }
}

bool MoneyStack::HasRoomFor(int value) const {
    return ItemStack::HasRoomFor(value) && value <= std::numeric_limits<int>::max() - TotalValue();
}

bool MoneyStack::Add(ItemData& /*itemData*/) {
    throw NotSupportedError(ValueRequired);
}

RoutineHandle MoneyStack::AddJumpTo(const Transform& /*source*/, ItemData& /*itemData*/) {
    throw NotSupportedError(ValueRequired);
}

void MoneyStack::NotifyLevelLeft() {
    ItemStack::NotifyLevelLeft();
    _moneyProfile = std::make_shared<MoneyGameProfile>(*_moneyProfile);
}

void MoneyStack::OnAdded(ItemObject& item) {
    SetTotalValue(SaturatingAdd(TotalValue(), item.Value()));
}

void MoneyStack::OnRemoved(ItemObject& item) {
    SetTotalValue(SaturatingSubtract(TotalValue(), item.Value()));
}

void MoneyStack::SetTotalValue(int totalValue) {
    _moneyProfile->TotalValue = RangeMin(totalValue, 0);
}

}  // namespace switchback
