#include "ui/types.h"

namespace switchback {

void RegisterInterfaceTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
