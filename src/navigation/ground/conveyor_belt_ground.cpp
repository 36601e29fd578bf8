/*
 * Pushes each character on the belt with a routine of its own. The handler starts the routine on
 * entering and kills it on leaving; in between, it adds the belt's velocity to the navigator's
 * once a frame.
 */
#include "navigation/ground/conveyor_belt_ground.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "navigation/navigators/navigator.h"

namespace switchback {

class ConveyorBeltGround::Handler : public GroundBehaviourHandler<ConveyorBeltGround> {
public:
    explicit Handler(SceneObject& character) : _navigator(character.Find<Navigator>()) {}

    void OnEnter(ConveyorBeltGround& belt) override { _pushHandle = belt.StartRoutine(belt.Push(_navigator)); }
    void OnExit(const Ref<ConveyorBeltGround>& /*belt*/) override { _pushHandle.Kill(); }

private:
    Ref<Navigator> _navigator;
    RoutineHandle _pushHandle;
};

void ConveyorBeltGround::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_velocity", _velocity);
}

std::unique_ptr<IGroundBehaviourHandler> ConveyorBeltGround::CreateHandler(SceneObject& character) {
    return std::make_unique<Handler>(character);
}

Routine ConveyorBeltGround::Push(Ref<Navigator> navigator) {
    // A character without a navigator ends the routine at once. Disabling the belt ends it too,
    // and only the next OnEnter starts another.
    while (Enabled() && navigator) {
        // While time stands still nobody uses the push up, and it would add up to a fling.
        if (Time::Scale() > 0.0f && Time::Delta() > 0.0f) {
            // The velocity is turned with the belt, so rotating the object also turns the push.
            navigator->SetVelocity(navigator->Velocity() + GetTransform().DirectionToWorld(_velocity));
        }
        co_await NextFrame();
    }
}

}  // namespace switchback
