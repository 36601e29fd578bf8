#include "game/project_constants.h"

#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"

namespace switchback::ProjectConstants {
namespace {

struct Addresses {
    Addresses() {
        Content::ReadDocument("data/project", [this](const FieldReader& document) { document.Read(*this); });
    }

    void Fields(FieldVisitor& field) {
        field("TermsOfServiceUrl", termsOfServiceUrl);
        field("PrivacyPolicyUrl", privacyPolicyUrl);
        field("SupportMail", supportMail);
    }

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::string supportMail;
};

}  // namespace

const std::string& TermsOfServiceUrl() {
    return PerEngine<Addresses>().termsOfServiceUrl;
}

const std::string& PrivacyPolicyUrl() {
    return PerEngine<Addresses>().privacyPolicyUrl;
}

const std::string& SupportMail() {
    return PerEngine<Addresses>().supportMail;
}

}  // namespace switchback::ProjectConstants
