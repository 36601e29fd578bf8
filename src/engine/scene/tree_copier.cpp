/*
 * Duplicates an object with its descendants and components and puts the copy into the scene.
 * `CopyTree` records the originals with their counterparts in `_counterparts`, which `CopyFields`
 * then receives, and `Place` gives the copy its parent and pose before `RefreshActivity` wakes it.
 * The records of a `TreeCopier` are not cleared, so each copy needs a new one.
 */
#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace switchback {

/// Makes one copy: first the bare tree, so that every counterpart exists, then the fields, then it enters the scene.
class TreeCopier {
public:
    Ref<SceneObject> Copy(SceneObject& original, const Placement& placement) {
        const Ref<SceneObject> copy = CopyTree(original, nullptr);
        copy->_name += CopyMark;
        try {
            for (const auto& [from, to] : _components) {
                CopyFields(*from, *to, _counterparts);
            }
            Place(*copy, original, placement);
        } catch (...) {
            DestroyNow(copy);
            throw;
        }
        _scene.RefreshActivity(*copy);
        return copy;
    }

    const CopyMap& Counterparts() const { return _counterparts; }

private:
    SceneObject& CopyTree(SceneObject& original, SceneObject* parent) {
        SceneObject& copy = _scene.CreateOffstage(original._name, parent);
        copy._layer = original._layer;
        copy._isActiveSelf = original._isActiveSelf;
        _counterparts.Add(original, copy);

        for (const auto& component : original._components) {
            // The constructor has already given the copy a plain transform, which is reused. A
            // subclass has another factory, and `Attach` puts it in the plain one's place.
            const bool isPlainTransform =
                component->_factory == copy.GetTransform()._factory && component == original._components.front();
            Component& counterpart = isPlainTransform ? copy.GetTransform() : copy.Attach(component->_factory);
            _counterparts.Add(*component, counterpart);
            _components.emplace_back(component.get(), &counterpart);
        }
        copy.GetTransform().CopyPose(original.GetTransform());

        // The copy is outside the original's tree until `Place`, so a chosen parent within the
        // original does not make this walk meet the copy.
        for (const auto& child : original._children) {
            CopyTree(*child, &copy);
        }
        return copy;
    }

    void Place(SceneObject& copy, const SceneObject& original, const Placement& placement) {
        Transform& transform = copy.GetTransform();
        if (placement.keep == KeepPose::World) {
            const Transform& source = original.GetTransform();
            // The copy has no parent yet, so the original's world pose can be stored as its local
            // one.
            transform.SetLocalPose(source.Position(), source.Rotation(), source.WorldScale());
        }
        // Asleep until it is in place: its creation steps must see the final pose.
        const bool isActive = std::exchange(copy._isActiveSelf, false);
        if (placement.parent) {
            transform.SetParent(placement.parent, placement.keep);
        } else {
            // `SetParent` would return at once here, as the copy's parent is already null.
            _scene.MoveInto(copy, nullptr);
        }
        // Set directly, since `SetActive` would wake the copy before the position and rotation
        // below are written.
        copy._isActiveSelf = isActive;

        if (placement.position) {
            transform.SetPosition(*placement.position);
        }
        if (placement.rotation) {
            transform.SetRotation(*placement.rotation);
        }
    }

    SceneGraph& _scene = PerEngine<SceneGraph>();
    CopyMap _counterparts;
    std::vector<std::pair<Component*, Component*>> _components;
};

Ref<SceneObject> MakeCopy(const Ref<SceneObject>& original, const Placement& placement) {
    return TreeCopier().Copy(*original, placement);
}

// The owner's whole tree is copied; the map then gives the counterpart of this one component.
Ref<Component> MakeCopyOfComponent(Component& original, const Placement& placement) {
    TreeCopier copier;
    copier.Copy(original.Owner(), placement);
    return copier.Counterparts().Remap(Ref(original));
}

}  // namespace switchback
