#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

/// Owns every scene object and drives the components' lifecycle. Internal to the engine: see scene.h.
class SceneGraph {
public:
    using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

    const ObjectList& Roots() const { return _roots; }

    /// An object outside the scene, or under one that is. Nothing on it runs until its root is moved in.
    SceneObject& CreateOffstage(std::string name, SceneObject* parent);
    /// Hangs an object under a parent, or among the scene's roots. Follow with `RefreshActivity`.
    void MoveInto(SceneObject& object, SceneObject* parent);
    /// Brings a tree's activity, and with it its components, in line with its flags and its parent.
    void RefreshActivity(SceneObject& root);
    /// Makes these the scene's roots, in place of all that are not kept.
    void ReplaceRoots(std::span<const Ref<SceneObject>> roots);
    void Keep(SceneObject& object);

    int SiblingIndex(const SceneObject& object);
    void SetSiblingIndex(SceneObject& object, int index);

    /// Puts a component that was just enabled in line for its start and its recurring steps.
    void Enlist(Component& component);
    void RunPendingStarts();
    void RunSteps(ComponentStep step);
    /// Calls every created component on an active object.
    void Broadcast(const std::function<void(Component&)>& callback);

    void DestroyLater(Ref<Object> object, float delay);
    bool IsDueForDestruction(const Object& object) const;
    void DestroyNow(Object& object);
    /// Keeps a component's memory until the end of the frame.
    void Bury(std::unique_ptr<Component> component);
    /// Carries out the deferred destructions that are due.
    void DestroyDoomed();
    void DestroyEverything();
    /// Only while no step, routine or callback is under way.
    void FreeTheDead();

private:
    struct StepEntry {
        int order;
        Ref<Component> component;
    };
    struct StepList {
        std::vector<StepEntry> entries;  ///< Sorted by order, then by arrival.
        std::vector<StepEntry> arrivals;
    };
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    ObjectList& SiblingsOf(const SceneObject& object);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    static void AnnounceAncestry(SceneObject& object);

    /// Updates the flags of a tree, and adds the components that this affects to `_changed`.
    void SpreadActivity(SceneObject& object, bool isParentActive);
    void CatchUpChanged(std::size_t first);
    void ListSteps(Component& component);

    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    static void CollectDying(SceneObject& object, std::vector<Component*>& components);
    static void MarkTreeDestroyed(SceneObject& object);

    ObjectList _roots;
    ObjectList _offstage;
    long _loadCount = 0;

    /// A stack shared by nested activations, so that activating allocates nothing.
    std::vector<Component*> _changed;
    std::vector<StepEntry> _pendingStarts;
    std::array<StepList, 3> _stepLists;

    std::vector<Doomed> _doomed;
    ObjectList _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace switchback
