#pragma once

#include <string>

/// The addresses in content/data/project.json.
namespace switchback::ProjectConstants {

const std::string& TermsOfServiceUrl();
const std::string& PrivacyPolicyUrl();
const std::string& SupportMail();

}  // namespace switchback::ProjectConstants
