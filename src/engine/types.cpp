#include "engine/types.h"

namespace switchback {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
