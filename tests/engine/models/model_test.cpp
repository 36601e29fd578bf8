/*
 * Loads the shipped models through the engine's own content path and checks what comes out: the
 * object tree and its skin, the clips, and the error for bytes that can't be read. The good cases
 * rely on the real files and fixed names in them, so renaming a bone or clip there breaks a test
 * here.
 */
#include "engine/models/model.h"

#include "engine/animator/animation_clip.h"
#include "engine/render/skinned_renderer.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using ModelTest = EngineTest;

TEST_F(ModelTest, UnfoldsIntoLeftHandedObjectsWithABoundSkin) {
    const Ref<SceneObject> figure = MakeCopy(Build(R"({"model": "models/characters/player"})"));
    EXPECT_GT(figure->FindChild("Root/Hips/Spine/ArmR")->GetTransform().Position().x, 0);

    const SkinnedRenderer& body = *figure->FindChild("Body")->Find<SkinnedRenderer>();
    const MeshData& mesh = body.GetMesh()->Data();
    ASSERT_EQ(body.Bones().size(), mesh.bindPoses.size());
    for (std::size_t i = 0; i < mesh.bindPoses.size(); ++i) {
        EXPECT_TRUE(body.Bones()[i]->IsUnder(figure->GetTransform()));
        // A bind pose takes mesh space into the space of its bone, so the bone's own position must
        // land on the origin.
        EXPECT_LT(Length(MultiplyPoint(mesh.bindPoses[i], body.Bones()[i]->Position())), 1e-3f);
    }

    float agreement = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]]; };
        // The cross product is twice the triangle's area long, so large faces weigh most and a few
        // slivers can't turn the sum.
        agreement += Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[i]]);
    }
    EXPECT_GT(agreement, 0) << "the triangles face the way of their normals";
}

TEST_F(ModelTest, ClipsComeWithTheirLoopFlagAndEvents) {
    const auto walk = LoadResource<AnimationClip>("models/characters/rig#Walk");
    EXPECT_TRUE(walk->Loops());
    EXPECT_GT(walk->Length(), 0);
    ASSERT_EQ(walk->Events().size(), 2u);
    EXPECT_EQ(walk->Events()[0].operation, "Step");
    EXPECT_THROW(AnimationClip::Load("models/characters/rig#Moonwalk"), ContentError);
}

TEST_F(ModelTest, EveryShippedModelLoadsAndUnfolds) {
    for (const std::string& file : Content::List("models")) {
        EXPECT_NO_THROW(Model::Load(file)->BuildUnder(*SceneObject::Create("Model"))) << file;
    }
}

TEST_F(ModelTest, ADamagedFileIsAContentError) {
    const std::string whole = Content::Read("models/characters/player.glb");
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // As many characters go as come in, so both texts must be equally long. A text that isn't
        // found makes replace throw, so no undamaged copy slips through.
        return std::string(whole).replace(whole.find(from), to.size(), to);
    };
    const std::string damaged[] = {"", whole.substr(0, whole.size() / 2),
                                   replaced(R"("children":[1)", R"("children":[0)"),
                                   replaced(R"("mesh":0)", R"("mesh":7)"), replaced(R"("VEC3")", R"("MAT4")")};
    for (const std::string& bytes : damaged) {
        Restart();
        Content::Provide("damaged.glb", bytes);
        EXPECT_THROW(Model::Load("damaged"), ContentError);
    }
}

}  // namespace
}  // namespace switchback
