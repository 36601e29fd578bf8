#pragma once

#include <string>

/// What the game may ask about the program it runs in.
namespace switchback::Application {

const std::string& Version();

/// The three flags of `EngineOptions`.
bool IsEditor();
bool IsPlaying();
bool IsDebugBuild();

bool HasFocus();

/// Asks the main loop to stop after this frame. Components hear of it through `OnQuit`.
void Quit(int exitCode = 0);

}  // namespace switchback::Application
