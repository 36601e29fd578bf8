#include "world/types.h"

namespace switchback {

void RegisterWorldTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
