/*
 * Appends analytics events to a local file, one JSON record per line. Each event function builds a
 * Line, which starts with the time and the kind, adds its own fields through With, and ends with
 * Append, the only step that writes.
 */
#include "engine/platform/analytics_log.h"

#include "engine/assets/fields.h"
#include "engine/device/device.h"
#include "engine/platform/side_file.h"

namespace switchback::AnalyticsLog {
namespace {

constexpr const char* FileName = "analytics.jsonl";

class Line {
public:
    // Opens the record, which stays open for further fields until Append closes it.
    explicit Line(const std::string& kind) {
        _writer.BeginRecord();
        With("time", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")).With("kind", kind);
    }

    template <class T>
    Line& With(std::string_view key, const T& value) {
        _writer.Key(key);
        _writer.Write(value);
        return *this;
    }

    // To be called once and last, as it ends the record. The newline keeps each event on a line of
    // its own, so the file can grow without being rewritten.
    void Append() {
        _writer.EndRecord();
        UseSideFile(FileName,
                    [this](FileSystem& files, const std::string& path) { files.Append(path, _writer.Json() + "\n"); });
    }

private:
    FieldWriter _writer;
};

}  // namespace

std::string FilePath() {
    return Path::Join(CurrentDevice().dataDirectory, FileName);
}

void TutorialStepStarted(int step) {
    Line("tutorial_step_started").With("step", step).Append();
}

void TutorialStepCompleted() {
    Line("tutorial_step_completed").Append();
}

void DesignEvent(const std::string& name, std::optional<float> score) {
    Line line("design");
    line.With("name", name);
    // Tests for presence, not value: a score of 0 is written, while a missing one leaves out the
    // key.
    if (score) {
        line.With("score", *score);
    }
    line.Append();
}

void ResourceFlowEvent(const ResourceFlow& flow) {
    Line("resource_flow")
        .With("flow_type", flow.type)
        .With("currency", flow.currency)
        .With("amount", flow.amount)
        .With("final_amount", flow.finalAmount)
        .With("item_type", flow.itemType)
        .With("item_id", flow.itemId)
        .With("reason", flow.reason)
        .Append();
}

void RewardedAdSuggested(const std::string& placement, PlacementType type) {
    Line("rewarded_ad_suggested").With("placement", placement).With("placement_type", type).Append();
}

void AttributionEvent(const std::string& name) {
    Line("attribution").With("name", name).Append();
}

}  // namespace switchback::AnalyticsLog
