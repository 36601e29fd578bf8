#pragma once

#include <string_view>

/// Labels round the fields of an authoring tool. The game has no such fields, so they draw nothing in it.
namespace switchback::GUIUtils {

inline void BeginDrawLabel(std::string_view /*label*/, float /*width*/ = -1.0f) {}
template <class TEnum>
void BeginDrawEnumLabel(int /*index*/, float /*width*/ = -1.0f) {}
inline void EndDrawLabel() {}

}  // namespace switchback::GUIUtils
