/*
 * Owns the scene tree through unique pointers: roots, offstage objects, and children held by their
 * parents. Changes of activity are first collected over a whole tree and then caught up in step
 * order, so no component code runs during the walk. Started components wait in step lists as weak
 * handles, which lets them die at any time. Destruction runs the steps, marks the handles dead and
 * moves the memory to the lists of the dead; raw pointers held during a step stay good until
 * FreeTheDead empties those.
 */
#include "engine/scene/scene_graph.h"

#include "engine/routines/scheduler.h"
#include "engine/routines/unfinished_tasks.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

template <class T>
auto PositionOf(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // From the back: what came last tends to leave first.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& held) { return held.get() == &item; });
    // A reverse iterator's base is one place further on: for an item at index 1 it points to index
    // 2, so one step back is needed.
    return found == list.rend() ? list.end() : std::prev(found.base());
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // The item must be in the list, since the position is used without a test.
    const auto position = PositionOf(list, item);
    std::unique_ptr<T> taken = std::move(*position);
    list.erase(position);
    return taken;
}

// Weak handles let a caller run steps while walking: the list may change, and an object destroyed
// meanwhile tests false.
std::vector<Ref<SceneObject>> Snapshot(const SceneGraph::ObjectList& objects) {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& object : objects) {
        snapshot.emplace_back(*object);
    }
    return snapshot;
}

constexpr auto ByOrder = [](const auto& a, const auto& b) { return a.order < b.order; };
constexpr auto ByStepOrder = [](const Component* a, const Component* b) { return a->StepOrder() < b->StepOrder(); };

}  // namespace

SceneObject& SceneGraph::CreateOffstage(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // The parent is set first because SiblingsOf chooses the list by it.
    object->_parent = parent;
    return *SiblingsOf(*object).emplace_back(std::move(object));
}

void SceneGraph::MoveInto(SceneObject& object, SceneObject* parent) {
    SceneObject* previousParent = object._parent;
    const bool wasInScene = !object.IsTemplate();
    // Read before the links change. An object that leaves a kept tree to become a root stays kept;
    // under a parent its own flag is dropped, as loads look only at roots.
    const bool staysKept = !parent && object.GetTransform().Root().Owner()._isKept;

    // Unlinking must come before the new parent and flag are set, because SiblingsOf finds the
    // present list through them.
    std::unique_ptr<SceneObject> owned = Unlink(object);
    object._parent = parent;
    object._isInScene = !parent;
    object._isKept = staysKept;
    SiblingsOf(object).push_back(std::move(owned));
    object._transform->MarkStale();

    if (previousParent && wasInScene) {
        previousParent->_transform->OnChildrenChanged();
    }
    if (!object.IsTemplate()) {
        AnnounceAncestry(object);
        if (parent) {
            parent->_transform->OnChildrenChanged();
        }
    }
}

void SceneGraph::AnnounceAncestry(SceneObject& object) {
    object._transform->OnAncestryChanged();
    // The index and the fresh size at each turn allow the list of children to grow during the
    // calls.
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        AnnounceAncestry(*object._children[i]);
    }
}

SceneGraph::ObjectList& SceneGraph::SiblingsOf(const SceneObject& object) {
    if (object._parent) {
        return object._parent->_children;
    }
    return object._isInScene ? _roots : _offstage;
}

std::unique_ptr<SceneObject> SceneGraph::Unlink(SceneObject& object) {
    return TakeOut(SiblingsOf(object), object);
}

int SceneGraph::SiblingIndex(const SceneObject& object) {
    ObjectList& siblings = SiblingsOf(object);
    return static_cast<int>(PositionOf(siblings, object) - siblings.begin());
}

void SceneGraph::SetSiblingIndex(SceneObject& object, int index) {
    if (object._isDying) {
        return;
    }
    ObjectList& siblings = SiblingsOf(object);
    std::unique_ptr<SceneObject> owned = Unlink(object);
    // The object is already out when the index is clamped: with four siblings three remain, so
    // index 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(owned));
    if (object._parent) {
        object._parent->_transform->OnChildrenChanged();
    }
}

void SceneGraph::Keep(SceneObject& object) {
    // ReplaceRoots reads the flag of roots only, so the object has to become one.
    object.GetTransform().SetParent(nullptr);
    object._isKept = true;
}

void SceneGraph::ReplaceRoots(std::span<const Ref<SceneObject>> roots) {
    // Shows whether a load ran inside this one: if this takes 1 and a destruction step loads
    // again, the count is 2 afterwards and the outer load destroys the roots it brought.
    const long load = ++_loadCount;
    for (const Ref<SceneObject>& old : Snapshot(_roots)) {
        if (old && !old->_isKept) {
            DestroyObject(*old);
        }
    }
    if (load != _loadCount) {
        // A destruction step has loaded yet another scene.
        for (const Ref<SceneObject>& root : roots) {
            DestroyObject(*root);
        }
        return;
    }
    // _changed works as a stack. Each user remembers where its part begins and cuts back to there,
    // which lets calls nest.
    const std::size_t first = _changed.size();
    // All roots are moved in before any component catches up, so the first can already find the
    // last.
    for (const Ref<SceneObject>& root : roots) {
        MoveInto(*root, nullptr);
        SpreadActivity(*root, true);
    }
    CatchUpChanged(first);
}

void SceneGraph::RefreshActivity(SceneObject& root) {
    const std::size_t first = _changed.size();
    // An offstage object without a parent counts as under an inactive one, so its tree stays
    // inactive.
    SpreadActivity(root, root._parent ? root._parent->_isActiveInHierarchy : root._isInScene);
    CatchUpChanged(first);
}

void SceneGraph::SpreadActivity(SceneObject& object, bool isParentActive) {
    const bool isActive = isParentActive && object._isActiveSelf && !object._isDying;
    // A child depends on its parent's state and its own flags, so an unchanged object ends the
    // walk for its whole subtree.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : object._components) {
        _changed.push_back(component.get());
    }
    for (const auto& child : object._children) {
        SpreadActivity(*child, isActive);
    }
}

void SceneGraph::CatchUpChanged(std::size_t first) {
    const auto begin = _changed.begin() + static_cast<std::ptrdiff_t>(first);
    // Insertion sort: stable, free of allocations, and linear when nearly all share one order.
    for (auto next = begin; next != _changed.end(); ++next) {
        if (next != begin && ByStepOrder(*next, *std::prev(next))) {
            // Moves the entry behind all of equal order: orders 0, 5, 0 become 0, 0, 5 with the
            // first zero still first.
            std::rotate(std::upper_bound(begin, next, *next, ByStepOrder), next, std::next(next));
        }
    }
    const std::size_t end = _changed.size();
    // By index, since CatchUp may append to _changed and move its storage. A nested call begins at
    // or after end and cuts back to its own start, so this part stays whole.
    for (std::size_t i = first; i < end; ++i) {
        _changed[i]->CatchUp();
    }
    _changed.resize(first);
}

void SceneGraph::Enlist(Component& component) {
    // A component that has started before goes straight to the step lists and does not start
    // again.
    if (component._isStarted) {
        ListSteps(component);
    } else {
        _pendingStarts.push_back({component.StepOrder(), component});
    }
}

void SceneGraph::ListSteps(Component& component) {
    for (const ComponentStep step : {ComponentStep::Physics, ComponentStep::Frame, ComponentStep::LateFrame}) {
        // The bit keeps a component that is stopped and resumed between two runs from being listed
        // twice; RunSteps clears it when it drops the entry.
        if (component.Takes(step) && (component._listedSteps & Component::Bit(step)) == 0) {
            component._listedSteps |= Component::Bit(step);
            // Arrivals wait apart because RunSteps may be walking the entries now; they join at
            // the next run of this step.
            _stepLists[static_cast<int>(step)].arrivals.push_back({component.StepOrder(), component});
        }
    }
}

void SceneGraph::RunPendingStarts() {
    // A start may enlist further components. They land in the emptied list and form the next
    // batch, until none are left.
    while (!_pendingStarts.empty()) {
        std::vector<StepEntry> batch = std::exchange(_pendingStarts, {});
        std::stable_sort(batch.begin(), batch.end(), ByOrder);
        for (const StepEntry& entry : batch) {
            Component* component = entry.component.Get();
            // The exchange comes last on purpose: a component that is not running stays unstarted,
            // so a later Enlist can queue it again. One queued twice starts once.
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                ListSteps(*component);
                Guarded([&] { component->OnStart(); });
            }
        }
    }
}

void SceneGraph::RunSteps(ComponentStep step) {
    auto& [entries, arrivals] = _stepLists[static_cast<int>(step)];
    for (StepEntry& arrival : arrivals) {
        // Newcomers go behind those of equal order: with 0, 0, 10 listed, a new 0 takes index 2.
        const auto place = std::upper_bound(entries.begin(), entries.end(), arrival, ByOrder);
        entries.insert(place, std::move(arrival));
    }
    arrivals.clear();

    std::erase_if(entries, [step](const StepEntry& entry) {
        Component* component = entry.component.Get();
        if (component && !(component->_isRunning && component->Takes(step))) {
            // Without clearing the bit, ListSteps would refuse this component when it runs again.
            component->_listedSteps &= ~Component::Bit(step);
            return true;
        }
        return !component;
    });

    // The order must match the values of ComponentStep, which index this array.
    constexpr std::array Steps{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto run = Steps[static_cast<int>(step)];
    for (const StepEntry& entry : entries) {
        Component* component = entry.component.Get();
        // Tested again because an earlier step in this loop may have stopped or destroyed the
        // component.
        if (component && component->_isRunning) {
            Guarded([&] { (component->*run)(); });
        }
    }
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& callback) {
    // Listeners are gathered before any is called, as a callback may change the tree; each is
    // tested again before its turn.
    std::vector<StepEntry> listeners;
    for (const auto& root : _roots) {
        for (const Ref<Component>& component : root->FindAllInChildren<Component>()) {
            listeners.push_back({component->StepOrder(), component});
        }
    }
    std::stable_sort(listeners.begin(), listeners.end(), ByOrder);
    for (const StepEntry& listener : listeners) {
        if (listener.component && listener.component->Owner().IsActiveInHierarchy()) {
            Guarded([&] { callback(*listener.component); });
        }
    }
}

void SceneGraph::DestroyLater(Ref<Object> object, float delay) {
    // With the time at 12.5, a delay of 2 is stored as 14.5; no delay is stored as 0.0.
    _doomed.push_back({std::move(object), delay > 0 ? Time::Now() + delay : 0.0});
}

bool SceneGraph::IsDueForDestruction(const Object& object) const {
    return std::ranges::any_of(
        _doomed, [&](const Doomed& doomed) { return doomed.object == &object && doomed.time <= Time::Now(); });
}

void SceneGraph::DestroyNow(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        DestroyObject(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    } else {
        throw ArgumentError("Only scene objects and components can be destroyed.");
    }
}

void SceneGraph::DestroyObject(SceneObject& object) {
    if (object._isDying) {
        return;
    }
    // A step may hang more under the dying tree; that goes down with it.
    for (std::vector<Component*> dying; CollectDying(object, dying), !dying.empty(); dying.clear()) {
        // Components of the whole tree are sorted together, and all of them catch up before the
        // first destroy step runs.
        std::stable_sort(dying.begin(), dying.end(), ByStepOrder);
        for (Component* component : dying) {
            component->CatchUp();
        }
        for (Component* component : dying) {
            component->RunDestroyStep();
        }
    }
    if (!object.IsAlive()) {
        return;  // A step has destroyed an ancestor, which keeps this object's memory.
    }
    // Handles to the whole tree go dead together, while the memory moves on with its top object.
    MarkTreeDestroyed(object);
    _deadObjects.push_back(Unlink(object));
    if (SceneObject* parent = object._parent; parent && !parent->_isDying) {
        parent->_transform->OnChildrenChanged();
    }
}

// Sets the flags on the whole tree before any step runs. RunDestroyStep must leave _isCreated
// false, or the same component would be gathered in every round and DestroyObject would not end.
void SceneGraph::CollectDying(SceneObject& object, std::vector<Component*>& components) {
    object._isDying = true;
    object._isActiveInHierarchy = false;
    for (const auto& component : object._components) {
        // One that is dying and still created belongs to an outer destruction, which this one overtakes.
        if (!std::exchange(component->_isDying, true) || component->_isCreated) {
            components.push_back(component.get());
        }
    }
    for (const auto& child : object._children) {
        CollectDying(*child, components);
    }
}

void SceneGraph::MarkTreeDestroyed(SceneObject& object) {
    object.MarkDestroyed();
    for (const auto& component : object._components) {
        component->MarkDestroyed();
    }
    for (const auto& child : object._children) {
        MarkTreeDestroyed(*child);
    }
}

void SceneGraph::DestroyComponent(Component& component) {
    // The graph uses an object's transform without testing for null, so it may not be taken out
    // alone.
    if (&component == &component.GetTransform()) {
        throw InvalidOperationError("A transform goes only with its object.");
    }
    // A destroy step that asks for its own component's destruction again ends here.
    if (std::exchange(component._isDying, true)) {
        return;
    }
    component.CatchUp();
    component.RunDestroyStep();
    // The component leaves its owner's list only after its steps, which can still find it there.
    Bury(TakeOut(component._owner->_components, component));
}

void SceneGraph::Bury(std::unique_ptr<Component> component) {
    component->_isDying = true;
    component->MarkDestroyed();
    _deadComponents.push_back(std::move(component));
}

void SceneGraph::DestroyDoomed() {
    // By index: what a destruction step dooms goes in the same frame.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Object* object = _doomed[i].object.Get(); object && _doomed[i].time <= Time::Now()) {
            // Emptied before the call, so the entry is used up even if a step throws. The erase
            // below also drops entries whose target died another way.
            _doomed[i].object = nullptr;
            Guarded([&] { DestroyNow(*object); });
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void SceneGraph::FreeTheDead() {
    // Coroutines, components, then objects in order of death: a destructor may still look at what it belonged to.
    while (!_deadComponents.empty() || !_deadObjects.empty()) {
        // Both lists are taken over first, since a destructor may add to them; the loop then goes
        // round again.
        auto components = std::exchange(_deadComponents, {});
        auto objects = std::exchange(_deadObjects, {});
        PerEngine<Scheduler>().EndOrphans();
        PerEngine<UnfinishedTasks>().CancelOrphans();
        components.clear();
        // Reset one by one because a vector does not promise the order in which clear destroys its
        // elements.
        for (auto& object : objects) {
            object.reset();
        }
    }
}

void SceneGraph::DestroyEverything() {
    // The scene goes before the kept managers that its destruction steps may call.
    ReplaceRoots({});
    // Kept roots go before offstage objects, the last of each first. Whatever a destruction step
    // adds is caught by the same loop.
    while (!_roots.empty() || !_offstage.empty()) {
        DestroyObject(_roots.empty() ? *_offstage.back() : *_roots.back());
    }
}

}  // namespace switchback
