/*
 * Turns short lists of weighted offers into a camera blend and checks the resulting numbers, then
 * checks how a profile is read from JSON. BlendOf registers one profile per offer and runs a
 * single update over a given starting blend, so a test sees both what the offers change and what
 * they leave alone.
 */
#include "presentation/camera/camera_blend.h"

#include "engine/assets/fields.h"
#include "presentation/camera/generic_camera_profile.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

class CameraBlendTest : public EngineTest {
protected:
    static std::shared_ptr<ICameraProfile> Parse(const std::string& json) {
        const JsonValue document = ParseJson(json, "test");
        const ReadContext context{.origin = "test"};
        return FieldReader(document, context).As<AnyCameraProfile>();
    }

    struct Offer {
        int priority;
        float weight;
        float value;
    };

    /// Each offer is made for the yaw, the distance and the x of the target position.
    static CameraBlend BlendOf(const std::vector<Offer>& offers, CameraBlend blend = {}) {
        // The x of the target position repeats the distance, so a result tells which offer its
        // position came from.
        struct Profile : ConstantCameraProfile {
            std::optional<Vector3> TargetPosition() const override { return Vector3(*Distance(), 0, 0); }
        };
        CameraProfiles profiles;
        for (const Offer& offer : offers) {
            const auto profile = std::make_shared<Profile>();
            profile->SetPriority(offer.priority);
            profile->SetWeight(offer.weight);
            profile->SetYaw(offer.value);
            profile->SetDistance(offer.value);
            profiles.Add(profile);
        }
        blend.Update(profiles);
        return blend;
    }
};

TEST_F(CameraBlendTest, LowerPrioritiesOnlyFillTheWeightUp) {
    // Weight is dealt out from the highest priority down until it adds up to 1. In the fourth case
    // 0.25 goes to 0, 0.5 to 20 and the last 0.25 to 40, which makes 20. In the third the upper
    // two share 1 to 3 and leave nothing for the 40.
    const std::pair<std::vector<Offer>, float> cases[] = {
        {{{0, 1, 40}, {1, 0.3f, 50}}, 43},
        {{{0, 1, 40}, {1, 2, 50}}, 50},
        {{{0, 1, 40}, {1, 1, 10}, {1, 3, 30}}, 25},
        {{{0, 1, 40}, {1, 0.5f, 20}, {2, 0.25f, 0}}, 20},
        {{{1, 5, 40}, {1, Infinity, 7}, {1, 5, 9}}, 7},
        {{{0, Infinity, 40}, {1, 0.5f, 20}}, 30},
    };
    for (const auto& [offers, expected] : cases) {
        EXPECT_NEAR(BlendOf(offers).distance, expected, 1e-4f);
    }
}

TEST_F(CameraBlendTest, YawsAreAveragedAboutZero) {
    EXPECT_NEAR(BlendOf({{1, 1, 170}, {1, 1, -170}}).yaw, 0, 1e-4f);
    // Angles are brought to within half a turn of zero first: 350 counts as -10 and 390 as 30, so
    // the mean is 10.
    EXPECT_NEAR(BlendOf({{1, 1, 350}, {1, 1, 390}}).yaw, 10, 1e-4f);
    EXPECT_NEAR(BlendOf({{0, Infinity, 350}, {1, 0.5f, 30}}).yaw, 10, 1e-4f);
}

TEST_F(CameraBlendTest, AValueWithoutWeightStaysAsItWas) {
    const CameraBlend blend = BlendOf({{1, 0, 50}}, {.pitch = 3, .distance = 12});
    EXPECT_EQ(blend.distance, 12);
    EXPECT_EQ(blend.pitch, 3);
}

TEST_F(CameraBlendTest, TheTargetPositionIsTheWeightiestOfTheHighestPriority) {
    EXPECT_EQ(BlendOf({{5, 1, 1}, {10, 0.2f, 2}, {10, 0.3f, 3}, {10, 0.1f, 4}}).targetPosition, Vector3(3, 0, 0));
    // Unlike distance and pitch, an old target position is dropped when no profile offers one.
    EXPECT_FALSE(BlendOf({}, {.targetPosition = Vectors::One}).targetPosition);
}

TEST_F(CameraBlendTest, ASlotTakesOnlyProvidersThatFitIt) {
    const auto profile = Parse(R"({"type": "GenericCameraProfile", "_yaw": {"type": "ConstantFloat", "Value": 45}})");
    EXPECT_EQ(profile->Yaw(), 45);
    EXPECT_EQ(profile->Weight(), 1);
    EXPECT_FALSE(profile->Pitch());
    // A provider that does not fit its slot is refused while reading, not at first use.
    EXPECT_THROW(Parse(R"({"type": "GenericCameraProfile", "_pitch": {"type": "OrbitalYaw"}})"), ContentError);
}

}  // namespace
}  // namespace switchback
