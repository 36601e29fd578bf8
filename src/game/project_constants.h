#pragma once

#include <string>

/// The addresses in content/data/project.json.
namespace switchback::ProjectConstants {

const std::string& TermsOfServiceUrl();
const std::string& PrivacyPolicyUrl();
const std::string& SupportMail();
const std::string& StoreUrl();
const std::string& SurveyUrl();
const std::string& CommunityChatUrl();
const std::string& SocialGroupUrl();
/// For players in the Philippines.
const std::string& RegionalSocialGroupUrl();

}  // namespace switchback::ProjectConstants
