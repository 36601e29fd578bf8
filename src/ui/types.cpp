#include "ui/types.h"

#include "ui/display/types.h"
#include "ui/input/types.h"
#include "ui/kit/types.h"
#include "ui/layout/types.h"

namespace switchback {

void RegisterInterfaceTypes(TypeRegistry& types) {
    RegisterInterfaceDisplayTypes(types);
    RegisterInterfaceInputTypes(types);
    RegisterControlKitTypes(types);
    RegisterInterfaceLayoutTypes(types);
}

}  // namespace switchback
