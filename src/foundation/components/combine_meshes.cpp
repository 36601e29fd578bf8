/*
 * Hands objects to the static batcher once, at the start: the listed ones, or the owner when none
 * are listed.
 */
#include "foundation/components/combine_meshes.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_combiner.h"

namespace switchback {

void CombineMeshes::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("ObjectsToCombine", ObjectsToCombine);
}

void CombineMeshes::OnStart() {
    if (ObjectsToCombine.empty()) {
        BatchStatic(Owner());
    } else {
        BatchStatic(ObjectsToCombine);
    }
}

}  // namespace switchback
