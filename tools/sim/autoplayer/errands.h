#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace switchback {

/// Somewhere worth going: the player walks there and stands still until it is done.
struct Errand {
    Ref<Object> subject;
    Vector3 place;
    float worth = 0;  ///< Roughly in coins.
    std::function<bool()> isDone;
};

/// All that a player could usefully do just now.
std::vector<Errand> ListErrands();

}  // namespace switchback
