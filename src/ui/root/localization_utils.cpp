/*
 * Looks texts up in the shared localization source and turns a missing translation into an empty
 * text. The symbol and game data helpers build their term and go through the same lookup, and so
 * does the choice of a localized material, which treats the translated text as a resource path.
 */
#include "ui/root/localization_utils.h"

#include "engine/assets/content.h"
#include "engine/platform/localization.h"
#include "engine/render/material.h"
#include "game/data/i_data.h"

namespace switchback::LocalizationUtils {

Localization& SourceData() {
    return Localization::Get();
}

std::string GetTranslation(std::string_view term) {
    return SourceData().Translation(term).value_or("");
}

std::string GetGameDataTranslation(const IData& data, std::string_view suffixKey) {
    return GetTranslation(fmt::format("GameData.{}.{}", data.Id(), suffixKey));
}

std::string DaySymbol() {
    return GetTranslation("UI.TimeSymbol.Day");
}

std::string HourSymbol() {
    return GetTranslation("UI.TimeSymbol.Hour");
}

std::string MinuteSymbol() {
    return GetTranslation("UI.TimeSymbol.Minute");
}

std::string SecondSymbol() {
    return GetTranslation("UI.TimeSymbol.Second");
}

DescribedTranslation GetDefaultTranslationAndDescription(std::string_view term) {
    return {SourceData().FirstLanguageTranslation(term), SourceData().Description(term)};
}

std::shared_ptr<Material> GetLocalizedMaterialFromMaterial(const std::shared_ptr<Material>& material) {
    // A null material has no name to look up, so its path is empty and null is returned below.
    const std::string path = material ? GetTranslation(material->Name()) : "";
    if (path.empty()) {
        return material;
    }
    try {
        return LoadResource<Material>(path);
    } catch (const ContentError&) {
        // A translated path that fails to load leaves the caller with the material it passed in.
        return material;
    }
}

}  // namespace switchback::LocalizationUtils
