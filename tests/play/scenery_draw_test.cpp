/*
 * Makes the shipped level three times, twice from seed 1 and once from seed 2, and writes down
 * each making as lines of text. The looks of the props must repeat for the same seed and differ
 * for another, while the lines about play must be the same in all three. Lines are compared by
 * position, so the order in which the level lists its things counts as well.
 */
#include <list>

#include "engine/device/temporary_folder.h"
#include "engine/physics/collider.h"
#include "navigation/service/navigation.h"
#include "play/level_queries.h"
#include "presentation/scenery/randomizers.h"
#include "support/game_test.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"

namespace switchback {
namespace {

std::string Text(Vector3 v) {
    // Four decimals make differences too small to show in the text count as equal.
    return fmt::format("({:.4f}, {:.4f}, {:.4f})", v.x, v.y, v.z);
}

/// What one making of the shipped level decided, a line for each thing.
struct Making {
    std::vector<std::string> looks;  ///< Of every randomised prop.
    std::vector<std::string> play;   ///< Colliders and triggers, prices, and the ground of the navigation meshes.
};

std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (const Ref<RandomizeProp>& prop : AllInLevel<RandomizeProp>()) {
        const Transform& model = prop->GetTransform();
        looks.push_back(fmt::format("{}: {:.4f} {}", PathOf(model), model.EulerAngles().y, Text(model.LocalScale())));
    }
    return looks;
}

std::vector<std::string> Play() {
    std::vector<std::string> play;
    for (const Ref<Collider>& collider : AllInLevel<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        play.push_back(fmt::format("{}: {} {} {} {} {}", PathOf(*collider), collider->Enabled(), collider->IsTrigger(),
                                   collider->Owner().Layer(), Text(bounds.Min()), Text(bounds.Max())));
    }
    for (const Ref<TerraformableInteractable>& tile : AllInLevel<TerraformableInteractable>()) {
        play.push_back(fmt::format("{}: costs {}", PathOf(*tile), tile->MoneyCost()));
    }
    for (const Ref<SpendAreaInteractable>& area : AllInLevel<SpendAreaInteractable>()) {
        play.push_back(fmt::format("{}: costs {}", PathOf(*area), area->Cost()));
    }
    // The walkable ground nearest to each point of a grid over the whole park.
    for (float x = -30; x <= 30; x += 1.5f) {
        // The grid has 41 steps in x and 74 in z, the last at 99.5, which makes 3034 lines.
        // Multiples of 1.5 are exact in a float, so the names of the points don't drift.
        for (float z = -10; z <= 100; z += 1.5f) {
            NavMeshHit hit;
            const bool found = Navigation::Instance().SamplePosition({x, 20, z}, hit, NavigatorSize::Small, false, 30);
            // A point without ground still gets its line, so a hole in the mesh shows up as a
            // changed line and not as a shifted list.
            play.push_back(fmt::format("ground near {}, {}: {}", x, z, found ? Text(hit.position) : "none"));
        }
    }
    return play;
}

void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    // Stops here on unequal sizes, since the message below indexes the expected lines with a
    // position from the actual ones.
    ASSERT_EQ(actual.size(), expected.size());
    const auto [differs, _] = std::ranges::mismatch(actual, expected);
    // The message is built only on failure, so the end iterator is never dereferenced.
    EXPECT_TRUE(differs == actual.end()) << *differs << "\ninstead of\n" << expected[differs - actual.begin()];
}

/// Each making starts a new engine on a device of its own, so that none finds the save of another.
class SceneryDrawTest : public GameTest {
protected:
    Making MakeLevel(std::uint64_t seed) {
        // A list leaves its elements in place as it grows, and the folders of earlier makings stay
        // until the test ends.
        const TemporaryFolder& folder = _folders.emplace_back();
        Restart([&](Device& device, EngineOptions&) { device = MakeSimulatedDevice(folder.Path(), seed); });
        LoadMainScene();
        WaitUntilPlayable();
        return {Looks(), Play()};
    }

private:
    std::list<TemporaryFolder> _folders;
};

TEST_F(SceneryDrawTest, PropsLookAsTheSeedSaysAndNothingThatMattersToPlayChanges) {
    const Making first = MakeLevel(1);
    const Making again = MakeLevel(1);
    const Making other = MakeLevel(2);

    // Without a least number of props, the comparisons of looks could pass on empty or nearly
    // empty lists.
    EXPECT_GE(first.looks.size(), 150u);
    ExpectSameLines(again.looks, first.looks);
    const auto [differs, _] = std::ranges::mismatch(other.looks, first.looks);
    EXPECT_TRUE(differs != other.looks.end()) << "Another seed gave every prop the same look.";

    ExpectSameLines(again.play, first.play);
    ExpectSameLines(other.play, first.play);
}

}  // namespace
}  // namespace switchback
