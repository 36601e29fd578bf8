/*
 * Shows at most one level of detail of an object, chosen by the share of the picture's height that
 * its box takes up. The box is measured from the renderers on enabling and kept in local space, so
 * ChooseLevel can follow a moving object without measuring again. Levels are switched through a
 * flag on their renderers.
 */
#include "engine/render/detail_group.h"

#include "engine/assets/fields.h"
#include "engine/render/detail/render_scene.h"
#include "engine/render/renderer.h"

namespace switchback {

void DetailGroup::Level::Fields(FieldVisitor& field) {
    field("minScreenHeight", minScreenHeight);
    field("renderers", renderers);
}

void DetailGroup::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("levels", _levels);
}

void DetailGroup::RecalculateBounds() {
    std::optional<Bounds> bounds;
    for (const Level& level : _levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (renderer) {
                bounds = bounds.value_or(renderer->WorldBounds());
                bounds->Encapsulate(renderer->WorldBounds());
            }
        }
    }
    _localBounds = bounds ? bounds->Transformed(GetTransform().WorldToLocal()) : Bounds();
}

void DetailGroup::ChooseLevel(const View& view) const {
    const Bounds bounds = _localBounds.Transformed(GetTransform().LocalToWorld());
    const float height = view.ScreenHeightOf(std::max({bounds.size.x, bounds.size.y, bounds.size.z}), bounds.center);
    // The chosen level is shown after all are hidden, so a renderer listed in several levels shows
    // if the chosen one has it.
    for (const Level& level : _levels) {
        SetHidden(level, true);
    }
    // The first match wins, so levels belong in order of falling height. With 0.5 and 0.1, a
    // height of 0.3 takes the second and 0.05 takes none.
    const auto chosen =
        std::ranges::find_if(_levels, [height](const Level& level) { return height >= level.minScreenHeight; });
    if (chosen != _levels.end()) {
        SetHidden(*chosen, false);
    }
}

void DetailGroup::OnEnable() {
    RecalculateBounds();
    PerEngine<RenderScene>().Add(*this);
}

void DetailGroup::OnDisable() {
    PerEngine<RenderScene>().Remove(*this);
    // Nobody chooses a level from here on, so no renderer may stay hidden.
    for (const Level& level : _levels) {
        SetHidden(level, false);
    }
}

void DetailGroup::SetHidden(const Level& level, bool isHidden) {
    for (const Ref<Renderer>& renderer : level.renderers) {
        // A merged renderer shows as part of its batch's mesh, so it has to leave the batch to be
        // hidden.
        if (renderer && std::exchange(renderer->_isWrongDetail, isHidden) != isHidden) {
            renderer->LeaveBatch();
        }
    }
}

}  // namespace switchback
