#pragma once

#include <memory>
#include <vector>

#include "world/camps/tent.h"

namespace switchback {

class MoneyStack;
class NavigationQueue;
class Navigator;

/// A rest site on the trail. Hikers who cross its trigger line up for its tents, and pay into its money stack.
///
/// The trigger listener and the line are the first of their kind among its children.
class Camp : public Component {
public:
    struct GameProfile {
        static constexpr bool IsMatchedByPlace = true;

        void Fields(FieldVisitor& field);

        std::vector<std::shared_ptr<Tent::GameProfile>> Tents;  ///< In the order of the camp's tents.
    };

    /// Gives the tent to the hiker, whichever camp it belongs to.
    static void AssignTent(Tent& tent, HikerAI& hiker);

    void Fields(FieldVisitor& field) override;

    /// Fits the record to the camp's tents and hands each its own.
    void LoadProfile(std::shared_ptr<GameProfile> profile);

    /// In the order in which they are offered.
    const std::vector<Ref<Tent>>& Tents() const { return _tents; }
    const Ref<switchback::MoneyStack>& MoneyStack() const { return _moneyStack; }
    const Ref<NavigationQueue>& RestQueue() const { return _restQueue; }
    /// Where the camp's repairer rests.
    const Ref<Building>& ReparatorSpotBuilding() const { return _reparatorSpotBuilding; }

    /// Any of its tents is.
    bool IsBuilt() const;
    bool HasValidTent() const;
    bool TryGetUsableTent(Ref<Tent>& tent) const;
    /// Gives the hiker the first usable tent, if there is one.
    bool TryRegisterToTent(HikerAI& hiker) const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnEntered(Collider& other);
    Routine ServeRestQueue();
    Ref<Navigator> FirstInLine() const;

    std::vector<Ref<Tent>> _tents;
    Ref<switchback::MoneyStack> _moneyStack;
    Ref<Building> _reparatorSpotBuilding;

    Ref<NavigationQueue> _restQueue;
    RoutineHandle _restQueueRoutineHandle;
    std::shared_ptr<GameProfile> _profile;
};

}  // namespace switchback
