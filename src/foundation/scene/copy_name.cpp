/*
 * Cuts the copy marks out of a name wherever they stand, so "Tent(Clone)(Clone)" becomes "Tent".
 */
#include "foundation/scene/copy_name.h"

#include <string_view>

namespace switchback {

std::string WithoutCopyMarks(std::string name) {
    constexpr std::string_view Mark = "(Clone)";
    // After an erasure the rest has moved up to `at`, so the search goes on from there.
    for (std::size_t at = name.find(Mark); at != std::string::npos; at = name.find(Mark, at)) {
        name.erase(at, Mark.size());
    }
    return name;
}

}  // namespace switchback
