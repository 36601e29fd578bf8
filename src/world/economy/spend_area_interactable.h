#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "foundation/interaction/vguid_interactable.h"

namespace switchback {

class AudioClip;
class Image;
class ParticleSystem;
class TextLabel;

/// A marked place where the player stands still to pay for something. It shrinks away once it is paid.
class SpendAreaInteractable : public VGuidInteractable {
public:
    struct GameProfile : VGuidObject {
        void Fields(FieldVisitor& field) override;

        int MoneySpent = 0;
    };

    static constexpr float MaxUIScale = 1.25f;
    /// For `RefreshUI`: no experience level stands in the way.
    static constexpr int NoLevelGate = -1;

    /// Raised once, as the cost is met; not for an area that is loaded as paid.
    Event<> OnSpendComplete;

    void Fields(FieldVisitor& field) override;

    bool IsUnlocked() const { return MoneySpent() >= Cost(); }
    int Cost() const { return _cost; }
    int MoneySpent() const { return _profile->MoneySpent; }
    int RequireMoneyLeft() const;

    void LoadProfile(std::shared_ptr<GameProfile> record);
    /// Shows the experience level that is still needed, which also blocks payment, or else the amount left.
    void RefreshUI(int level);
    void DebugForceUnlock();

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

private:
    void ScaleLabelBy(float factor);
    Routine Pay();
    void Receive(int step);
    void Complete();
    Routine ShrinkAway(float seconds);
    float PaidFraction() const;

    int _cost = 100;
    Ref<TextLabel> _spendText;
    Ref<TextLabel> _levelText;
    Ref<Image> _spendFillImage;
    Ref<SceneObject> _lockedPanel;
    Ref<SceneObject> _unlockedPanel;
    Ref<Transform> _scalableUI;
    std::shared_ptr<AudioClip> _spendingSound;
    std::shared_ptr<AudioClip> _unlockSound;
    Ref<ParticleSystem> _unlockFX;

    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
    RoutineHandle _routineHandle;
    Ref<IInteractor> _currentInteractor;
    int _level = 0;
};

}  // namespace switchback
