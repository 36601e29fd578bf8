#pragma once

#include <string>
#include <string_view>

namespace switchback::URLUtils {

/// A link that opens a new mail; empty without an address.
std::string GetMailTo(std::string_view email, std::string_view subject, std::string_view body);

/// Percent-encodes every byte but letters, digits and "-_.~". A space becomes "%20".
std::string GetSanitized(std::string_view url);

}  // namespace switchback::URLUtils
