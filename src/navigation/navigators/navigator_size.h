#pragma once

namespace switchback {

/// The index of an agent type in the navigation settings.
enum class NavigatorSize { Small = 0, Medium = 1, Large = 2 };

}  // namespace switchback
