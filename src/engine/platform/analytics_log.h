#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Takes the place of an analytics library: each event becomes one JSON line of analytics.jsonl in the data
/// directory, with its "time" and "kind". Nothing leaves the machine.
namespace switchback::AnalyticsLog {

enum class FlowType { Source = 1, Sink = 2 };

enum class PlacementType { Default = 1 };

/// Why a currency flowed, by the library's own numbers.
enum class FlowReason { Other = 5 };

/// A currency was earned or spent.
struct ResourceFlow {
    FlowType type = FlowType::Source;
    std::string currency;
    float amount = 0;
    float finalAmount = 0;
    std::string itemType;
    std::string itemId;
    FlowReason reason = FlowReason::Other;
};

std::string FilePath();

void TutorialStepStarted(int step);
void TutorialStepCompleted();
void DesignEvent(const std::string& name, std::optional<float> score = std::nullopt);
void ResourceFlowEvent(const ResourceFlow& flow);
void RewardedAdSuggested(const std::string& placement, PlacementType type = PlacementType::Default);
void AttributionEvent(const std::string& name);

}  // namespace switchback::AnalyticsLog
