#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/temporary_folder.h"
#include "engine/scene/engine.h"

namespace switchback {

/// The engine and the scratch folder that the fuzz targets work in.
class Sandbox {
public:
    /// Made at first use, and kept until `EndFuzzing`.
    static Sandbox& Get();

    Sandbox();

    /// A new engine on an empty data directory.
    void Restart();
    void Step(int frames);

    /// The first exception logged since the last call, or nothing.
    std::string TakeException();

private:
    TemporaryFolder _dataDirectory;
    std::string _firstException;
    Object _logListener;
    std::unique_ptr<Engine> _engine;
};

/// False when `read` ends in an exception, which is how a reader refuses its input.
bool IsAccepted(const std::function<void()>& read);

}  // namespace switchback
