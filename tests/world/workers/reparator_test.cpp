/*
 * Checks that the repairer mends torn tents in the order in which the camp lists them and then
 * returns to its hut. The test builds a camp with two tents, wears both out, and watches the
 * repairer and the glint of its hammer until the first tent is whole and then until it rests.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "presentation/effects/shader_hash.h"
#include "presentation/effects/tool_fx.h"
#include "support/game_test.h"
#include "world/camps/camp.h"
#include "world/workers/reparator_ai.h"

namespace switchback {
namespace {

using ReparatorTest = GameTest;

TEST_F(ReparatorTest, MendsTheTentsInTheCampsOrderAndThenRests) {
    // Far is listed before Near although Near is closer to the hut, so choosing by distance would
    // give the wrong order. Positions of the children are relative to the camp at x 15.
    StartGame(R"({"NormalLevel": {"_camps": ["Camp"]}, "children": [
        {"template": "templates/camps/camp", "position": [15, 0, 0], "with": {"moneyGuid": "11111111111111111111111111111111"},
         "Camp": {"_tents": ["Far/Built/Tent", "Near/Built/Tent"], "_reparatorSpotBuilding": "Hut"},
         "children": [
            {"name": "Far", "template": "templates/camps/tent", "position": [5, 0, 7],
             "with": {"guid": "22222222222222222222222222222222", "cost": 0}},
            {"name": "Near", "template": "templates/camps/tent", "position": [-1, 0, 7],
             "with": {"guid": "33333333333333333333333333333333", "cost": 0}},
            {"name": "Hut", "template": "templates/workers/repairer_hut", "position": [-7, 0, 4],
             "with": {"guid": "44444444444444444444444444444444", "cost": 0}}]}]})");
    const auto repairer = InLevel<ReparatorAI>("Camp");
    const std::vector<Ref<Tent>>& tents = InLevel<Camp>("Camp")->Tents();
    for (const Ref<Tent>& tent : tents) {
        // A profile with no uses left makes the tent torn from the start.
        tent->LoadProfile(std::make_shared<Tent::GameProfile>(Tent::GameProfile{.UseLeft = 0}));
    }

    // The hammer glints only while the repairer stands in a torn tent.
    const Ref<Renderer> hammer = repairer->Owner().FindInChildren<ToolFX>()->Owner().Find<Renderer>();
    const auto glint = [&] { return hammer->OwnMaterials().front()->GetColor(ShaderHash::OverlayColor).a; };
    float glintOnTheWay = 0.0f;
    float glintAtWork = 0.0f;
    const auto watchGlint = [&] {
        // Only the first tent counts as work, which is enough because the watching stops once that
        // tent is mended.
        const bool isAtWork = Distance(repairer->GetTransform().Position(), tents[0]->GetTransform().Position()) < 0.8f;
        (isAtWork ? glintAtWork : glintOnTheWay) = std::max(isAtWork ? glintAtWork : glintOnTheWay, glint());
    };

    ASSERT_TRUE(RunUntil([&] {
        // The glint is brief, so its peak is gathered at each check and not read once at the end.
        watchGlint();
        return tents[0]->IsRepaired();
    }));
    EXPECT_FALSE(tents[1]->IsRepaired());
    EXPECT_EQ(glintOnTheWay, 0.0f);
    EXPECT_GT(glintAtWork, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return repairer->State() == ReparatorAI::StateType::Idle; }));
    EXPECT_TRUE(tents[1]->IsRepaired());
    // The hut stands at -7 from the camp at 15, which is x 8 in the world.
    EXPECT_LT(Distance(repairer->GetTransform().Position(), Vector3(8, 0, 4)), 0.5f);
    EXPECT_EQ(glint(), 0.0f);
}

}  // namespace
}  // namespace switchback
