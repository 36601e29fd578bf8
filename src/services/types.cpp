#include "services/types.h"

namespace switchback {

void RegisterServiceTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
