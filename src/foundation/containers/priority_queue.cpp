/*
 * Numbers objects from a counter held by `PerEngine`; incrementing before reading makes 1 the
 * first.
 */
#include "foundation/containers/priority_queue.h"

#include "engine/scene/per_engine.h"

namespace switchback::detail {
namespace {

struct SerialCounter {
    std::uint64_t last = 0;
};

}  // namespace

SerialNumber::SerialNumber() : _value(++PerEngine<SerialCounter>().last) {}

}  // namespace switchback::detail
