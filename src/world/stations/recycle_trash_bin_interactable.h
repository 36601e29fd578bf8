#pragma once

#include <vector>

#include "foundation/interaction/interactable.h"

namespace switchback {

class CarryCharacter;
class ItemPile;
class MoneyStack;
class PileableItemData;

/// Buys trash bags and litter from the player and from cleaners who have come to recycle, and pays into a money stack.
class RecycleTrashBinInteractable : public Interactable {
public:
    /// What one piece of litter is worth.
    static constexpr int TrashMoneyValue = 5;

    void Fields(FieldVisitor& field) override;

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

protected:
    void OnFrame() override;

private:
    struct RegisteredCarryCharacter {
        Ref<switchback::CarryCharacter> CarryCharacter;
        RoutineHandle ThrowTrashRoutineHandle;
    };

    static constexpr float ThrowInterval = 0.1f;  ///< Seconds.
    static constexpr float PayDelay = 0.5f;       ///< Seconds.

    bool IsThrowing(const CarryCharacter& carrier) const;
    Routine ThrowTrash(Ref<CarryCharacter> carrier);
    /// Returns the value of what was thrown.
    int Throw(ItemPile& pile, const PileableItemData& kind);
    void Pay(int coinCount);
    Routine PayCoin();

    Ref<Transform> _throwTrashTransform;  ///< Where trash lands and coins appear.
    Ref<MoneyStack> _moneyStack;

    std::vector<RegisteredCarryCharacter> _registeredCarryCharacters;
};

}  // namespace switchback
