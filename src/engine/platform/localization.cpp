/*
 * Looks up terms in a two-level map, first by term and then by language code. The lookups go
 * through Find, which reads the content files on first use. AddTerms fills the same map and can
 * also be called directly, before or after that reading.
 */
#include "engine/platform/localization.h"

#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

constexpr std::string_view DescriptionKey = "description";

}  // namespace

Localization& Localization::Get() {
    return PerEngine<Localization>();
}

std::optional<std::string> Localization::Translation(std::string_view term) {
    // With "fr" current and a term that has only "en", the first lookup finds nothing and the
    // English text is returned.
    const std::optional<std::string> translation = Find(term, _currentLanguageCode);
    return translation ? translation : FirstLanguageTranslation(term);
}

std::optional<std::string> Localization::FirstLanguageTranslation(std::string_view term) {
    return Find(term, FirstLanguageCode);
}

std::optional<std::string> Localization::Description(std::string_view term) {
    return Find(term, DescriptionKey);
}

void Localization::AddTerms(const std::string& json, const std::string& origin) {
    const JsonValue document = ParseJson(json, origin);
    const ReadContext context{.origin = origin};
    const FieldReader terms(document, context);
    for (const std::string& term : terms.Keys()) {
        const FieldReader entry = terms.Require(term);
        // A plain "OK" becomes { "en": "OK" }, so both forms are stored alike.
        Texts texts = entry.IsText() ? Texts{{std::string(FirstLanguageCode), entry.Text()}} : entry.As<Texts>();
        // emplace keeps a description that the file gave. The empty default lets Description tell
        // a known term from an unknown one.
        texts.emplace(DescriptionKey, "");
        if (!texts.contains(FirstLanguageCode)) {
            entry.Fail("the term has no English text");
        }
        if (!_terms.emplace(term, std::move(texts)).second) {
            entry.Fail("the term is defined twice");
        }
    }
}

std::optional<std::string> Localization::Find(std::string_view term, std::string_view key) {
    ReadContentOnce();
    const auto texts = _terms.find(term);
    if (texts == _terms.end()) {
        return std::nullopt;
    }
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? std::nullopt : std::optional(text->second);
}

void Localization::ReadContentOnce() {
    // The flag is raised before the reading starts, so the files are gone through once, whatever
    // becomes of them.
    if (std::exchange(_hasReadContent, true)) {
        return;
    }
    for (const std::string& file : Content::List("text")) {
        if (file.ends_with(".json")) {
            Guarded([&] { AddTerms(Content::Read(file), file); });
        }
    }
}

}  // namespace switchback
