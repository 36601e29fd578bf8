#pragma once

#include "engine/routines/task.h"
#include "engine/scene/transform.h"

namespace switchback {

class Button;

/// Invisible panels that swallow touches.
namespace UIUtils {

/// Covers the root canvas above `target`, in front of everything else. Throws when there is no canvas.
Ref<SceneObject> CreateBlocker(const Ref<Transform>& target);
/// A blocker that a tap destroys.
Ref<SceneObject> CreateBlocker(const Ref<Transform>& target, Ref<Button>& button);
/// Succeeds, and the blocker goes, when it is tapped or the token is cancelled.
Task<> CreateBlockerAsync(const Ref<Transform>& target, const CancellationToken& cancellationToken = {});

}  // namespace UIUtils
}  // namespace switchback
