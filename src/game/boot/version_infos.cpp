/*
 * Reads the version and number of the build from a JSON content file when they are first asked
 * for, keeps them per engine, and writes them on a label at start. The static getters share that
 * one cached record.
 */
#include "game/boot/version_infos.h"

#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/scene/per_engine.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/logging/exception_utils.h"

namespace switchback {
namespace {

std::string ContentFile() {
    return std::string("Resources/") + VersionInfos::FileName + ".json";
}

struct CachedBuildInfos {
    CachedBuildInfos() {
        try {
            FromJson(Content::Read(ContentFile()), infos, ContentFile());
        } catch (const std::exception& error) {
            LogError(fmt::format("Error on {} read: {}\n{}", VersionInfos::FileFullPath(), error.what(),
                                 ExceptionUtils::StackTraceOf(error)));
            // Replaces the whole record, so a version that was read before the error is gone too.
            // FullVersion then gives ".?" and the label shows "v.?".
            infos = {.Number = "?"};
        }
    }

    BuildInfos infos;
};

}  // namespace

void BuildInfos::Fields(FieldVisitor& field) {
    field("Version", Version);
    field("Number", Number);
}

const BuildInfos& VersionInfos::BuildInfos() {
    return PerEngine<CachedBuildInfos>().infos;
}

std::string VersionInfos::FileFullPath() {
    return "content/" + ContentFile();
}

void VersionInfos::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_text", _text);
}

void VersionInfos::OnStart() {
    _text->SetText("v" + FullVersion());
    // The label is filled first in either case; outside debug builds its object is then switched
    // off.
    if (!Application::IsDebugBuild()) {
        _text->Owner().SetActive(false);
    }
}

}  // namespace switchback
