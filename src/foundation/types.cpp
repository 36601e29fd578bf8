#include "foundation/types.h"

namespace switchback {

void RegisterFoundationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
