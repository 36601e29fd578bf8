#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace switchback {

/// The translated texts of the game, gathered from every JSON file in content/text/. A file maps terms to their
/// English text, or to an object of language codes and an optional description:
///
///     { "Popup.Ok": "OK", "Popup.Retry": { "en": "Retry", "fr": "Réessayer", "description": "A button." } }
class Localization {
public:
    static constexpr std::string_view FirstLanguageCode = "en";

    static Localization& Get();

    const std::string& CurrentLanguageCode() const { return _currentLanguageCode; }
    void SetCurrentLanguageCode(std::string code) { _currentLanguageCode = std::move(code); }

    /// In the current language, or in the first when it has not been translated. None for an unknown term.
    std::optional<std::string> Translation(std::string_view term);
    std::optional<std::string> FirstLanguageTranslation(std::string_view term);
    /// The note for translators, which may be empty. None for an unknown term.
    std::optional<std::string> Description(std::string_view term);

    /// Adds the terms of one JSON document; `origin` names it in errors. A term that is already known is an error.
    void AddTerms(const std::string& json, const std::string& origin);

private:
    /// By language code; the description is filed among them.
    using Texts = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> Find(std::string_view term, std::string_view key);
    void ReadContentOnce();

    std::string _currentLanguageCode{FirstLanguageCode};
    std::map<std::string, Texts, std::less<>> _terms;
    bool _hasReadContent = false;
};

}  // namespace switchback
