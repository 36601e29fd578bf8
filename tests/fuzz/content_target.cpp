/*
 * Feeds one input to the loaders of the engine's content formats and then runs what they made for
 * a few frames. The bytes are provided as a document, which the loaders fetch by name, except that
 * localization also receives the text itself.
 */
#include "engine/animator/animation_clip.h"
#include "engine/animator/animator_controller.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/localization.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "fuzz/sandbox.h"
#include "fuzz/targets.h"

namespace switchback {

void FuzzContent(std::string_view bytes) {
    Sandbox& sandbox = Sandbox::Get();
    sandbox.Restart();
    Content::Provide("fuzzed.json", std::string(bytes));
    // Input that is refused as a document goes no further.
    if (!IsAccepted([] { Content::Document("fuzzed"); })) {
        return;
    }

    // The results are ignored from here on, so a refusal by one loader does not keep the input
    // from the next.
    IsAccepted([] { AnimationClip::Load("fuzzed"); });
    IsAccepted([] { AnimatorController::Load("fuzzed"); });
    IsAccepted([] { AudioMixer::Load("fuzzed.json"); });
    IsAccepted([] { Material::Load("fuzzed"); });
    IsAccepted([] { Shader::Load("fuzzed"); });
    IsAccepted([&] { Localization::Get().AddTerms(std::string(bytes), "fuzzed.json"); });
    IsAccepted([] { Scene::Load("fuzzed"); });
    IsAccepted([] { MakeCopy(Content::LoadTemplate("fuzzed")); });
    sandbox.Step(3);
}

}  // namespace switchback
