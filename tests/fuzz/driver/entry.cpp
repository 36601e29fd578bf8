// libFuzzer's way in. The build names the target as FUZZ_TARGET.

#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    switchback::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    // Registered after the first input, so that the engine stops before the statics that it has used.
    [[maybe_unused]] static const int registration = std::atexit(switchback::EndFuzzing);
    return 0;
}
