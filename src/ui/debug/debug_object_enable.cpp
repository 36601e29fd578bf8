/*
 * Logs a change with the object's id and full path, which tell apart objects that share a name.
 */
#include "ui/debug/debug_object_enable.h"

#include "foundation/scene/transform_extender.h"

namespace switchback {

void DebugObjectEnable::Report(std::string_view change) const {
    LogInfo(fmt::format("{} {} | id:{} | hierarchy:{}", Name(), change, Owner().Id(),
                        TransformExtender::GetFullPath(GetTransform())));
}

}  // namespace switchback
