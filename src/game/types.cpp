#include "game/types.h"

namespace switchback {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
