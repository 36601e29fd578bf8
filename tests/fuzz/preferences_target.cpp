/*
 * Turns arbitrary bytes into the preferences file of a fresh sandbox and loads a scene over them.
 * Afterwards a newly set value must read back from the file.
 */
#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "fuzz/sandbox.h"
#include "fuzz/targets.h"

namespace switchback {

void FuzzPreferences(std::string_view bytes) {
    Sandbox& sandbox = Sandbox::Get();
    sandbox.Restart();
    // Looked up after the restart, which puts a new device in place and empties the data
    // directory.
    const Device& device = CurrentDevice();
    const std::string path = Path::Join(device.dataDirectory, "preferences.json");
    device.files->Write(path, bytes);

    // Everything that reads a preference.
    Content::Provide("scenes/fuzzed.json", R"({"objects": [{"template": "templates/managers/services"},
                                                           {"Settings": {"_audioMixer": "data/mixer.json"}}]})");
    Scene::Load("scenes/fuzzed");
    sandbox.Step(2);
    Engine::Current().SetPaused(true);

    device.preferences->SetString("Fuzzed", "kept");
    // A second reader on the same path shows what reached the file, not what the first holds in
    // memory.
    if (Preferences(device.files, path).GetString("Fuzzed") != "kept") {
        throw std::logic_error("The preferences that were written do not read back.");
    }
}

}  // namespace switchback
