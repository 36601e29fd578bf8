/*
 * Gives scene objects a "model" property that builds the model's nodes below the object, or
 * nothing when the field yields no model.
 */
#include "engine/types.h"

#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/models/model.h"

namespace switchback {

void RegisterModelTypes(TypeRegistry& types) {
    types.AddObjectProperty("model", [](SceneObject& object, const FieldReader& path) {
        if (const auto model = path.As<std::shared_ptr<Model>>()) {
            model->BuildUnder(object);
        }
    });
}

}  // namespace switchback
