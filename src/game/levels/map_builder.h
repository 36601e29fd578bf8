#pragma once

#include "engine/routines/task.h"
#include "engine/scene/transform.h"

namespace switchback {

class MeshCombiner;

/// A component under the map builder with work of its own to do while time stands still.
class IMapBuilderAgent {
public:
    virtual Task<> Build() = 0;

protected:
    ~IMapBuilderAgent() = default;
};

/// Sits above a level's static scenery and readies it over the level's first frames: batches the decorations, has the
/// navigation meshes built, and combines the ground into a few large meshes.
class MapBuilder : public Component {
public:
    static const Ref<MapBuilder>& Current();
    static bool HasCurrent() { return Current().IsAlive(); }

    void Fields(FieldVisitor& field) override;

    const Ref<Transform>& StaticTransform() const { return _staticTransform; }
    const Ref<Transform>& DecorsTransform() const { return _decorsTransform; }
    const Ref<Transform>& GroundTransform() const { return _groundTransform; }
    /// Keeps what waits under a locked tile out of the combined meshes. Made on first request.
    const Ref<Transform>& HiddenByTerraformablesTransform();

    /// Still in time when set in the frame in which the level is made.
    bool DontCombine() const { return _dontCombine; }
    void SetDontCombine(bool dontCombine) { _dontCombine = dontCombine; }
    bool IsBuilding() const { return _isBuilding; }
    /// Nothing below this height is walkable.
    float MinAltitude() const { return _minAltitude; }
    void SetMinAltitude(float minAltitude) { _minAltitude = minAltitude; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MakeMeshCombiner();
    Routine Build();
    Routine RunBuildSteps();
    void BuildNavigation();
    void HoldTime();
    void EndBuild();

    Ref<MeshCombiner> _meshCombiner;  ///< A template.
    Ref<Transform> _staticTransform;
    Ref<Transform> _decorsTransform;
    Ref<Transform> _groundTransform;
    Ref<Transform> _planeStaticMeshCullTransform;

    Ref<MeshCombiner> _meshCombinerInstance;
    Ref<Transform> _hiddenByTerraformables;
    bool _dontCombine = false;
    bool _isBuilding = false;
    bool _holdsTime = false;
    float _minAltitude = 0.0f;
};

/// Marks a piece of ground that belongs under the map builder's ground root, and moves it there.
class MapStaticGround : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace switchback
