#pragma once

#include <string>

namespace switchback {

/// A digest of the profile and of every character and item. Two runs that played out alike have the same.
std::string HashGameState();

}  // namespace switchback
