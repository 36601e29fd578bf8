#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class HikerAI;
class MoneyStack;
class NavigationPositionGroup;
class NavigationQueue;
class RefillPointInteractable;

/// A paid service beside the trail. A hiker who crosses its trigger takes a free spot or joins the line, first fetches
/// a good where one is required, is served, pays and walks on.
///
/// The trigger listener, the line and the spots are the first of their kind among its children.
class Activity : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Sends the hiker to be served; false when others are waiting or there is no room.
    bool TryRegister(HikerAI& hiker);
    /// False when the line is full or already holds the hiker.
    bool TryRegisterToQueue(HikerAI& hiker);
    /// Lets the hiker go, unserved if it has not been yet, from the line, from its way or from its spot.
    void Unregister(HikerAI& hiker);
    /// Everyone who is past the line.
    void UnregisterAll();

    virtual bool CanGoToActivity();

protected:
    static constexpr float ServiceSeconds = 2.0f;

    virtual void OnGoToActivity(HikerAI& /*hiker*/) {}
    /// Starts the service, a routine on the hiker's object that finishes with `OnEndActivity`.
    virtual RoutineHandle OnActivity(HikerAI& hiker) = 0;
    /// Takes the fee if the hiker was served, frees its spot and sends it on.
    virtual void OnEndActivity(HikerAI& hiker, bool applyReward);

    /// The plain service: it takes its time and then rewards the hiker.
    Routine Serve(Ref<HikerAI> hiker);
    /// Reserves a good for a registered hiker, until it is unregistered.
    void Reserve(const HikerAI& hiker, const Ref<RefillPointInteractable>& refillPoint);

    void OnCreate() override;

private:
    /// A hiker who is past the line.
    struct RegisteredHiker {
        Ref<switchback::HikerAI> HikerAI;
        RoutineHandle ActivityRoutine;  ///< Its way to the spot, and then its service.
        std::vector<Ref<RefillPointInteractable>> Reservations;
    };

    void OnEntered(Collider& other);
    void GoToActivity(HikerAI& hiker);
    Routine GoToSpot(Ref<HikerAI> hiker);
    Routine FetchGood(Ref<HikerAI> hiker);
    Routine ServeLine();

    bool CarriesGood(const HikerAI& hiker) const;
    RegisteredHiker* FindRecord(const HikerAI& hiker);
    bool DropRecord(const HikerAI& hiker);

    int _price = 0;
    Ref<MoneyStack> _moneyStack;
    Ref<RefillPointInteractable> _refillPointRequired;  ///< May be empty.

    Ref<NavigationQueue> _navigationQueue;
    Ref<NavigationPositionGroup> _navigationPositionGroup;
    std::vector<RegisteredHiker> _registeredHikers;
    RoutineHandle _queueRoutineHandle;
};

}  // namespace switchback
