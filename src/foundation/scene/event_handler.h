#pragma once

#include "engine/scene/event.h"

namespace switchback {

/// An event whose subscribers are told who raised it.
template <class TSender, class... TArguments>
using EventHandler = Event<TSender&, TArguments...>;

}  // namespace switchback
