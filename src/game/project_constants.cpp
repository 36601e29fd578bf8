/*
 * Constructing `Addresses` reads the project document into a set of strings. Each accessor asks
 * `PerEngine` for that struct and returns a reference to one of its strings, so the struct has to
 * outlive any use of the reference.
 */
#include "game/project_constants.h"

#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"

namespace switchback::ProjectConstants {
namespace {

struct Addresses {
    // The document reaches the callback, which passes this struct to `Read` to be filled through
    // `Fields`.
    Addresses() {
        Content::ReadDocument("data/project", [this](const FieldReader& document) { document.Read(*this); });
    }

    // These strings are the keys of the content document. Renaming one has to go together with the
    // same change in the content.
    void Fields(FieldVisitor& field) {
        field("TermsOfServiceUrl", termsOfServiceUrl);
        field("PrivacyPolicyUrl", privacyPolicyUrl);
        field("SupportMail", supportMail);
        field("StoreUrl", storeUrl);
        field("SurveyUrl", surveyUrl);
        field("CommunityChatUrl", communityChatUrl);
        field("SocialGroupUrl", socialGroupUrl);
        field("RegionalSocialGroupUrl", regionalSocialGroupUrl);
    }

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::string supportMail;
    std::string storeUrl;
    std::string surveyUrl;
    std::string communityChatUrl;
    std::string socialGroupUrl;
    std::string regionalSocialGroupUrl;
};

}  // namespace

// As with the accessors below, a caller that may outlive the struct has to copy the string.
const std::string& TermsOfServiceUrl() {
    return PerEngine<Addresses>().termsOfServiceUrl;
}

const std::string& PrivacyPolicyUrl() {
    return PerEngine<Addresses>().privacyPolicyUrl;
}

const std::string& SupportMail() {
    return PerEngine<Addresses>().supportMail;
}

const std::string& StoreUrl() {
    return PerEngine<Addresses>().storeUrl;
}

const std::string& SurveyUrl() {
    return PerEngine<Addresses>().surveyUrl;
}

const std::string& CommunityChatUrl() {
    return PerEngine<Addresses>().communityChatUrl;
}

const std::string& SocialGroupUrl() {
    return PerEngine<Addresses>().socialGroupUrl;
}

const std::string& RegionalSocialGroupUrl() {
    return PerEngine<Addresses>().regionalSocialGroupUrl;
}

}  // namespace switchback::ProjectConstants
