#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace switchback {

class IData;
class Localization;
class Material;

/// Looks texts up by term, in the current language. An unknown term gives an empty text.
namespace LocalizationUtils {

/// Both are empty for an unknown term.
struct DescribedTranslation {
    std::optional<std::string> translation;
    std::optional<std::string> description;
};

Localization& SourceData();

std::string GetTranslation(std::string_view term);
/// Of the term "GameData.<id>.<suffixKey>".
std::string GetGameDataTranslation(const IData& data, std::string_view suffixKey);

std::string DaySymbol();
std::string HourSymbol();
std::string MinuteSymbol();
std::string SecondSymbol();

/// In the first language, whichever is current.
DescribedTranslation GetDefaultTranslationAndDescription(std::string_view term);

/// The material at the path that `material`'s name translates to; without one, `material` itself.
std::shared_ptr<Material> GetLocalizedMaterialFromMaterial(const std::shared_ptr<Material>& material);

}  // namespace LocalizationUtils

}  // namespace switchback
