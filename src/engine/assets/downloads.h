#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/errors.h"

namespace switchback {

/// An asset could not be fetched; the message is the server's or the connection's.
class DownloadError : public Error {
public:
    using Error::Error;
};

/// Bytes to fetch before the asset or label can be loaded: always 0, as everything ships with the game. Of a key that
/// names no shipped file this can only be said while the network is reachable.
std::optional<std::int64_t> DownloadSize(const std::string& key);

}  // namespace switchback
