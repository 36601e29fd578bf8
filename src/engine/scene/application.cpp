/*
 * Answers from the running engine's options and state, so these calls throw an
 * `InvalidOperationError` when there is none.
 */
#include "engine/scene/application.h"

#include "engine/scene/engine.h"

namespace switchback {

// The reference points into the engine's options and must not outlive the engine.
const std::string& Application::Version() {
    return Engine::Current().Options().version;
}

bool Application::IsEditor() {
    return Engine::Current().Options().isEditor;
}

bool Application::IsPlaying() {
    return Engine::Current().Options().isPlaying;
}

bool Application::IsDebugBuild() {
    return Engine::Current().Options().isDebugBuild;
}

bool Application::HasFocus() {
    return Engine::Current().HasFocus();
}

void Application::Quit(int exitCode) {
    Engine::Current().RequestQuit(exitCode);
}

}  // namespace switchback
