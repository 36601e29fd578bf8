/*
 * Readies a level's static scenery over its first frames. OnCreate registers the builder for its
 * engine and starts a routine that batches the decorations, has navigation built, then stops time
 * while the ground is combined and the agents do their work. EndBuild gives time back when the
 * steps finish or fail, and also on destruction. Ground pieces find the builder through Current
 * and move themselves under its ground root as they start.
 */
#include "game/levels/map_builder.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/detail_group.h"
#include "engine/render/mesh_combiner.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/scene/layer.h"
#include "game/game.h"
#include "navigation/service/navigation.h"
#include "navigation/service/navigation_markers.h"

namespace switchback {
namespace {

constexpr float LowestGroundAboveCullPlane = 1.5f;

struct CurrentBuilder {
    Ref<MapBuilder> builder;
};

}  // namespace

const Ref<MapBuilder>& MapBuilder::Current() {
    return PerEngine<CurrentBuilder>().builder;
}

void MapBuilder::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_meshCombiner", _meshCombiner);
    field("_staticTransform", _staticTransform);
    field("_decorsTransform", _decorsTransform);
    field("_groundTransform", _groundTransform);
    field("_planeStaticMeshCullTransform", _planeStaticMeshCullTransform);
}

const Ref<Transform>& MapBuilder::HiddenByTerraformablesTransform() {
    if (!_hiddenByTerraformables) {
        _hiddenByTerraformables = SceneObject::Create("[HiddenByTerraformables]", GetTransform())->GetTransform();
    }
    return _hiddenByTerraformables;
}

void MapBuilder::OnCreate() {
    PerEngine<CurrentBuilder>().builder = this;
    // A cull plane at height -2 gives a minimum altitude of -0.5. BuildNavigation reads the value
    // some frames later, so a SetMinAltitude made before then still counts.
    _minAltitude = _planeStaticMeshCullTransform->Position().y + LowestGroundAboveCullPlane;
    MakeMeshCombiner();
    // Not tied to the owner: deactivating the level must not end the build while it holds time.
    Routines::Start(Build());
}

void MapBuilder::OnDestroy() {
    EndBuild();
    // Another builder may have registered itself by now, and its entry must stay.
    if (Current() == this) {
        PerEngine<CurrentBuilder>().builder = nullptr;
    }
    if (Navigation::HasInstance()) {
        Navigation::Instance().Clear();
    }
}

void MapBuilder::MakeMeshCombiner() {
    _meshCombinerInstance = MakeCopy(_meshCombiner, {.parent = GetTransform()});
    _meshCombinerInstance->Owner().SetName(_meshCombiner->Name());
    // Only the ground root is searched, which is how objects parked under
    // HiddenByTerraformablesTransform stay out.
    _meshCombinerInstance->SetSearchRoots({_groundTransform->Owner()});
}

Routine MapBuilder::Build() {
    _isBuilding = true;
    try {
        co_await RunBuildSteps();
    } catch (const std::exception& error) {
        LogException(error);
    }
    EndBuild();
}

Routine MapBuilder::RunBuildSteps() {
    // By then the level has its records, and its pieces have started and found their places.
    co_await NextFrame();
    co_await NextFrame();
    if (_decorsTransform) {
        BatchStatic(_decorsTransform->Owner());
    }
    BuildNavigation();
    co_await NextFrame();

    HoldTime();
    if (!_dontCombine && !_meshCombinerInstance->IsCombined()) {
        _meshCombinerInstance->CombineAll();
    }
    co_await Until([this] { return !_meshCombinerInstance->IsCombining(); });
    for (const Ref<IMapBuilderAgent>& agent : Owner().FindAllInChildren<IMapBuilderAgent>()) {
        // Agents run one after another. An exception from one skips the remaining agents and the
        // bounds below.
        co_await agent->Build();
    }
    for (const Ref<DetailGroup>& group : Owner().FindAllInChildren<DetailGroup>(Inactive::Include)) {
        group->RecalculateBounds();
    }
}

void MapBuilder::BuildNavigation() {
    std::vector<NavMeshSource> extraSources;
    for (const Ref<INavBuildSourceProvider>& provider : Owner().FindAllInChildren<INavBuildSourceProvider>()) {
        extraSources.push_back(provider->BuildSource());
    }
    Navigation::Instance().Build(GetTransform(), Layer::MaskNavigationBuilding(), extraSources, _minAltitude);
}

void MapBuilder::HoldTime() {
    _holdsTime = true;
    Time::SetScale(0);
    Physics::SetAutomatic(false);
}

void MapBuilder::EndBuild() {
    // The flag is cleared as it is read, so time resumes once although both Build and OnDestroy
    // come here, and not at all if the build ended before HoldTime.
    if (std::exchange(_holdsTime, false)) {
        Game::ResumeTime();
        Physics::SetAutomatic(true);
    }
    _isBuilding = false;
}

void MapStaticGround::OnCreate() {
    if (GetTransform().ChildCount() == 0) {
        Destroy(Owner());
    }
}

void MapStaticGround::OnStart() {
    if (const Ref<MapBuilder>& builder = MapBuilder::Current()) {
        Transform& piece = GetTransform();
        // A piece outside this builder's tree stays where it is, and so does one already under the
        // ground root.
        if (piece.IsUnder(builder->GetTransform()) && !piece.IsUnder(*builder->GroundTransform())) {
            piece.SetParent(builder->GroundTransform(), KeepPose::World);
        }
    }
    // Only the marker component goes; the object itself stays.
    Destroy(this);
}

}  // namespace switchback
