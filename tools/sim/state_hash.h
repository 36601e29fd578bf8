#pragma once

#include <string>

namespace switchback {

/// A digest of the profile, of every character and item, and of the looks of the props. Two runs that played out
/// alike have the same.
std::string HashGameState();

}  // namespace switchback
