/*
 * Checks when a singleton comes into being, how often it awakes and what ends it. Manager counts
 * its own awakenings, EarlyCaller asks for it from inside a creation step, and StoredManager has
 * options that make it come from a template. Instance() creates on demand, so the tests ask
 * HasInstance() first where absence matters.
 */
#include "foundation/scene/singleton.h"

#include "foundation/foundation_test.h"
#include "foundation/pooling/pool.h"

namespace switchback {
namespace {

class Manager : public Singleton<Manager> {
public:
    int awakeCount = 0;

protected:
    void OnAwake() override { ++awakeCount; }
};

/// Asks for the manager before the manager's own creation step has run.
class EarlyCaller : public Component {
public:
    int StepOrder() const override { return -1; }

    int awakeCountSeen = 0;

protected:
    // Reading the count straight after the request shows whether Instance() has already awoken the
    // manager: 1 means yes, 0 would mean that it handed out a sleeping one.
    void OnCreate() override { awakeCountSeen = Manager::Instance().awakeCount; }
};

class StoredManager : public Singleton<StoredManager> {
public:
    static constexpr SingletonOptionsAttribute SingletonOptions{"Stored", true};
};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, AStoredManagerIsACopyOfItsTemplate) {
    EXPECT_THROW(StoredManager::Instance(), ContentError);
    PerEngine<TypeRegistry>().Add<StoredManager>("StoredManager");
    // The option "Stored" becomes "(STORED)" in the path, just as Manager gets the name
    // "(MANAGER)". Until this document exists, the request throws.
    Content::Provide("templates/(STORED).json", R"({"StoredManager": {}})");
    EXPECT_TRUE(StoredManager::Instance().IsActiveAndEnabled());
}

TEST_F(SingletonTest, IsMadeOnRequestAndAgainAfterItsDestruction) {
    EXPECT_FALSE(Manager::HasInstance());
    const Ref<Manager> first = Manager::Instance();
    EXPECT_EQ(first->Name(), "(MANAGER)");

    DestroyNow(first->Owner());
    EXPECT_FALSE(Manager::HasInstance());
    // The count belongs to the instance, so a replacement starts from 0 and shows 1, not 2.
    EXPECT_EQ(Manager::Instance().awakeCount, 1);
}

TEST_F(SingletonTest, AnEarlyRequestAwakesTheScenesManagerOnce) {
    const auto root = SceneObject::Create("Root");
    // The inactive root holds both components back until they are attached, so that one activation
    // starts them and the step order decides.
    root->SetActive(false);
    const auto manager = Make<Manager>("Manager", root->GetTransform());
    const auto caller = root->Attach<EarlyCaller>();
    root->SetActive(true);

    EXPECT_EQ(caller->awakeCountSeen, 1);
    EXPECT_EQ(manager, &Manager::Instance());
    EXPECT_EQ(manager->awakeCount, 1);
}

TEST_F(SingletonTest, AKeptManagerOutlivesTheSceneAndItsDoubleRemovesItself) {
    const Ref<Pool> pool = Pool::Instance();
    Manager::Instance();
    Content::Provide("scenes/next.json", R"({"objects": [{"name": "Double", "Pool": {}}]})");
    Scene::Load("scenes/next");

    EXPECT_EQ(pool, &Pool::Instance());
    EXPECT_FALSE(Scene::FindObject("Double"));
    EXPECT_FALSE(Manager::HasInstance());
}

}  // namespace
}  // namespace switchback
