#include "navigation/types.h"

namespace switchback {

void RegisterNavigationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
