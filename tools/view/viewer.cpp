/*
 * Loads content, lets it run, frames it and saves a screenshot. ViewContent sets the order:
 * graphics, content, frames, camera, light, ground, picture. Bounds are measured after the frames
 * have run, so the camera fits things where they ended up. It works on the current engine, which
 * the caller must have created.
 */
#include "view/viewer.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/models/model.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_bend.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace switchback {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float Gap = 0.5f;
constexpr float MinRadius = 1.0f;
constexpr float GroundSide = 400.0f;
constexpr Color GroundColor{0.55f, 0.78f, 0.42f};
constexpr Vector3 SunAngles{52.0f, 58.0f, 0.0f};

// Starts from the first renderer's bounds rather than an empty box, which would pull the origin
// into the result.
Bounds BoundsOf(const std::vector<Ref<Renderer>>& renderers) {
    Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

/// Gives the new object, or nothing for a scene.
Ref<SceneObject> Load(std::string path) {
    if (path.ends_with(".json")) {
        path.erase(path.rfind('.'));
    }
    // A path without a JSON document is taken for a model. Of the documents, one with "objects" is
    // a scene and any other a template.
    if (!Content::Exists(path + ".json")) {
        const Ref<SceneObject> object = SceneObject::Create(path);
        LoadResource<Model>(path)->BuildUnder(*object);
        return object;
    }
    if (Content::Document(path).Find("objects")) {
        Scene::Load(path);
        return {};
    }
    const Ref<SceneObject> object = MakeCopy(Content::LoadTemplate(path));
    object->SetActive(true);
    return object;
}

void LoadSideBySide(const std::vector<std::string>& paths) {
    std::vector<Ref<SceneObject>> objects;
    float spacing = 0.0f;
    for (const std::string& path : paths) {
        if (const Ref<SceneObject> object = Load(path)) {
            const Vector3 size = BoundsOf(object->FindAllInChildren<Renderer>()).size;
            // The widest footprint sets the spacing for the whole grid: objects of 2 by 1 and 3 by
            // 4 give 4 + 0.5 = 4.5.
            spacing = std::max({spacing, size.x + Gap, size.z + Gap});
            objects.push_back(object);
        }
    }
    // Makes the grid roughly square: 5 objects get 3 columns, and the one at index 4 lands in
    // column 1, row 1. The first object stays where it loaded.
    const std::size_t columns = CeilToInt<std::size_t>(std::sqrt(objects.size()));
    for (std::size_t i = 1; i < objects.size(); ++i) {
        objects[i]->GetTransform().SetPosition(Vector3(i % columns, 0, i / columns) * spacing);
    }
}

void AddGround() {
    const Ref<MeshRenderer> ground = SceneObject::Create("Ground")->Attach<MeshRenderer>();
    ground->SetMesh(LoadResource<Mesh>("primitive:plane"));
    ground->OwnMaterial().SetMainColor(GroundColor);
    // Slightly below 0, so that surfaces lying exactly at height 0 are not level with the lawn.
    ground->GetTransform().SetLocalPose({0.0f, -0.01f, 0.0f}, IdentityRotation, Vector3(GroundSide));
}

/// Gives the distance to the far side of the subject.
float PlaceCamera(const ViewOptions& options, const Bounds& subject) {
    for (const Ref<Camera>& other : Scene::FindAll<Camera>()) {
        other->SetEnabled(false);
    }
    const Ref<SceneObject> object = SceneObject::Create("Viewer");
    const Ref<Camera> camera = object->Attach<Camera>();
    camera->SetFieldOfView(options.fieldOfView);
    camera->SetDepthMode(DepthTextureMode::Depth);

    // The minimum keeps the distance above zero when there is nothing to measure.
    const float radius = std::max(Length(subject.Extents()), MinRadius);
    // A picture narrower than high sees less sideways, so the slope shrinks with the aspect. At
    // 540x960 and 40 degrees it is 0.364 * 0.5625 = 0.205, which puts a radius of 2 about 9.8
    // away.
    const float slope = std::tan(options.fieldOfView * 0.5f * DegreesToRadians) * std::min(camera->Aspect(), 1.0f);
    const float distance = options.distance.value_or(radius / slope);
    const Vector3 target = options.target.value_or(subject.center);
    const Quaternion rotation = FromEuler(options.pitch, options.yaw, 0.0f);
    object->GetTransform().SetPositionAndRotation(target - rotation * Vectors::Forward * distance, rotation);
    // The far plane moves out by the same distance, so that backing away does not cut the subject
    // off.
    camera->SetDistances(camera->NearDistance(), camera->FarDistance() + distance);

    const Ref<WorldBend> bend = SceneObject::Create("Bend")->Attach<WorldBend>();
    bend->GetTransform().SetPosition(target);
    bend->SetBendSize(options.bendSize);
    // Called by hand, as no further frame is stepped before the screenshot.
    bend->Update();
    object->Attach<CameraBend>();
    // A radius of 4 seen from 10 reaches 14; from 2 it reaches 4, as the radius counts for no more
    // than the distance.
    return distance + std::min(radius, distance);
}

}  // namespace

void ViewContent(const ViewOptions& options) {
    constexpr int Samples = 4;
    StartOffscreenGraphics({.samples = Samples});
    LoadSideBySide(options.contentPaths);
    // Because of the <=, one frame runs even when the seconds are 0.
    for (int frame = 0; frame <= SaturateToInt(options.seconds / FrameSeconds); ++frame) {
        Engine::Current().StepFrame(FrameSeconds);
    }

    std::optional<float> reach;
    if (options.placesCamera || !Scene::Find<Camera>()) {
        reach = PlaceCamera(options, BoundsOf(Scene::FindAll<Renderer>()));
    }
    if (!Scene::Find<Light>()) {
        const Ref<Light> sun = SceneObject::Create("Sun")->Attach<Light>();
        sun->GetTransform().SetEulerAngles(SunAngles);
        // Shadows reach as far as the subject if the camera was placed here; otherwise the light
        // keeps its own distance.
        sun->SetShadowDistance(reach.value_or(sun->ShadowDistance()));
    }
    // Added after the camera is placed, or the 400-wide lawn would count as part of the subject.
    if (options.hasGround) {
        AddGround();
    }
    SaveScreenshot(options.outputFile);
}

}  // namespace switchback
