/*
 * Builds a map from original to new materials, then goes through the renderers under the root of
 * its hierarchy, inactive ones included, and exchanges the shared materials it finds in the map.
 * This happens once, at creation, so renderers added afterwards are not changed.
 */
#include "presentation/environment/environment_overrides.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace switchback {

void EnvironmentOverrides::MaterialOverride::Fields(FieldVisitor& field) {
    field("Original", Original);
    field("New", New);
}

void EnvironmentOverrides::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_overrides", _overrides);
}

void EnvironmentOverrides::OnCreate() {
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> replacements;
    for (const MaterialOverride& entry : _overrides) {
        // Entries without an original are passed over. emplace refuses a key that is already
        // there, so a material listed twice throws even if both entries name the same replacement,
        // and it does so before any renderer is changed.
        if (entry.Original && !replacements.emplace(entry.Original, entry.New).second) {
            throw ArgumentError("The material " + entry.Original->Name() + " is overridden twice.");
        }
    }
    if (!GetTransform().Parent()) {
        LogWarning("EnvironmentOverrides script must have a parent game object.");
        Destroy(this);
        return;
    }
    for (const Ref<Renderer>& renderer : GetTransform().Root().Owner().FindAllInChildren<Renderer>(Inactive::Include)) {
        MaterialList materials = renderer->SharedMaterials();
        for (std::shared_ptr<Material>& material : materials) {
            // Each slot is looked up once, so replacements do not chain: with A to B and B to C, a
            // slot that held A ends with B.
            if (const auto found = replacements.find(material); found != replacements.end()) {
                material = found->second;
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace switchback
