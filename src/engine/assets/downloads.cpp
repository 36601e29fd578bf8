/*
 * Reports a size of 0 when the key's JSON file exists or the network is reachable, and otherwise
 * no size.
 */
#include "engine/assets/downloads.h"

#include "engine/assets/content.h"
#include "engine/device/device.h"

namespace switchback {

std::optional<std::int64_t> DownloadSize(const std::string& key) {
    const bool isKnown = Content::Exists(key + ".json") || CurrentDevice().reachability != Reachability::NotReachable;
    return isKnown ? std::optional<std::int64_t>(0) : std::nullopt;
}

}  // namespace switchback
