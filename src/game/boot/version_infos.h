#pragma once

#include <string>

#include "engine/scene/component.h"

namespace switchback {

class TextLabel;

/// The content of BuildInfos.json.
struct BuildInfos {
    void Fields(FieldVisitor& field);

    std::string Version;
    std::string Number;
};

/// Knows which build this is, and shows it on a label in debug builds.
class VersionInfos : public Component {
public:
    static constexpr const char* FileName = "BuildInfos";

    /// Read once. When that fails it is logged, and there is no version and the number "?".
    static const switchback::BuildInfos& BuildInfos();
    static const std::string& Version() { return BuildInfos().Version; }
    static std::string FullVersion() { return Version() + "." + BuildInfos().Number; }
    static std::string FileFullPath();

    void Fields(FieldVisitor& field) override;

protected:
    void OnStart() override;

private:
    Ref<TextLabel> _text;
};

}  // namespace switchback
