/*
 * Gives access to the render settings that one engine shares.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/per_engine.h"

namespace switchback {

RenderSettings& RenderSettings::Current() {
    return PerEngine<RenderSettings>();
}

}  // namespace switchback
