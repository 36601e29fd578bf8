/*
 * Reads gravity and the layer rules from the physics document and spreads the rules into a matrix
 * with one mask per layer.
 */
#include "engine/physics/world/physics_settings.h"

#include "engine/assets/content.h"
#include "engine/assets/fields.h"

namespace switchback {

namespace {

struct MeetingRule {
    void Fields(FieldVisitor& field) {
        field("layers", layers);
        field("meet", meet);
    }

    LayerMask layers;
    LayerMask meet;
};

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    PhysicsSettings settings;
    std::vector<MeetingRule> rules;
    Content::ReadDocument("data/physics", [&](const FieldReader& document) {
        document.Require("gravity").Read(settings.gravity);
        document.Require("matrix").Read(rules);
    });

    // Each rule is applied in both directions, which keeps the matrix symmetric. Layers {1, 2}
    // meeting {3} adds 3 to rows 1 and 2, and both to row 3, but 1 and 2 do not meet each other.
    // Rules only add, so their order is irrelevant.
    for (int layer = 0; layer < Layers::Count; ++layer) {
        LayerMask& met = settings.matrix[layer];
        for (const MeetingRule& rule : rules) {
            if (rule.layers.Contains(layer)) {
                met = met | rule.meet;
            }
            if (rule.meet.Contains(layer)) {
                met = met | rule.layers;
            }
        }
    }
    return settings;
}

}  // namespace switchback
