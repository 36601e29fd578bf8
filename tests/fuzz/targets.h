#pragma once

#include <string_view>

// Each target hands untrusted bytes to one of the game's readers. Refusing them is fine; an exception that gets out
// of a target is a fault, like a crash or a sanitizer's report.

namespace switchback {

/// A save file, or the JSON inside one: read, bound to a small level, played for a moment and saved again.
void FuzzSave(std::string_view bytes);
/// The same, bound to the shipped mountain, whose records are the ones that players' saves hold.
void FuzzMountain(std::string_view bytes);
void FuzzPreferences(std::string_view bytes);
/// A JSON file of the content folder, read as each kind of file there is. A template is also placed and stepped.
void FuzzContent(std::string_view bytes);

/// Stops the engine that the targets keep between inputs, and removes its files.
void EndFuzzing();

}  // namespace switchback
