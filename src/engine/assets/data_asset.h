#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace switchback {

/// Authored data that is no scene object: a content file whose "type" names the class and whose other keys are its
/// fields. Loaded ones live until the engine stops; see `Content::LoadData`.
class DataAsset : public Object {
public:
    /// The file's name, without folder and ending.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace switchback
