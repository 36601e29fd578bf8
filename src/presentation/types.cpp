#include "presentation/types.h"

namespace switchback {

void RegisterPresentationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace switchback
