/*
 * Loads small JSON documents handed over through Content::Provide and checks the objects,
 * references and errors that come of them. Gadget and Recipe name their members to a FieldVisitor,
 * which is how JSON keys find them; the fixture registers both types and provides "soup" and
 * "pair", on which the scene, copy and store tests build. Ledger goes through the same visitor
 * without being a component or an asset. The last two tests follow a load through AssetStore,
 * where a handle is not done until a frame has been stepped or the load has been waited for.
 */
#include "engine/assets/asset_store.h"
#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"

namespace switchback {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm = 0, Wild = 20 };

struct Recipe : DataAsset {
    void Fields(FieldVisitor& field) override {
        field("price", price);
        field("next", next);
    }

    int price = 0;
    Ref<Recipe> next;
};

struct Gadget : Component {
    void Fields(FieldVisitor& field) override {
        Component::Fields(field);
        field("size", size);
        field("mood", mood);
        field("tint", tint);
        field("partners", partners);
        field("recipe", recipe);
        field("rung", rung);
    }
    // Runs on the component as a whole, so the complaint names 'Gadget' and no single member:
    // {"size": 0} is reported as "field 'Gadget': a gadget needs a size". The ArgumentError thrown
    // here reaches the caller of Scene::Load as a ContentError.
    void CheckFields() const override {
        if (size == 0) {
            throw ArgumentError("a gadget needs a size");
        }
    }
    // The name given here is what "call" in a JSON event refers to; a name that is not listed,
    // such as "Shrink", is refused.
    void Operations(OperationVisitor& operation) override { operation("Grow", this, &Gadget::Grow); }
    void Grow(int amount) { size += amount; }

    // Lets a subscriber run code while a scene is being torn down, which the last test depends on.
    void OnDestroy() override { rung.Raise(0); }

    int size = 1;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Ref<Gadget>> partners;
    Ref<Recipe> recipe;
    BoundEvent<int> rung;
    // Left out of Fields, so a copy does not carry it over: with 9 in the original, the copy has
    // 0.
    int unlisted = 0;
};

class ContentTest : public EngineTest {
protected:
    ContentTest()
        : EngineTest([](TypeRegistry& types) {
              types.Add<Gadget>();
              types.Add<Recipe>();
          }) {
        // The recipe is its own next, so the reference has to resolve to an asset that is still
        // being read.
        Content::Provide("soup.json", R"({"type": "Recipe", "price": 4, "next": "@soup"})");
        // The values under "parameters" are defaults that "with" may replace, and "$size" stands
        // for the chosen one. As partners, "." is the object itself and "/" leads from Inner to
        // the root of the instance. The first listener of rung has no "with" and receives the
        // raised number; the second has no target, so it calls its own gadget, with a fixed 100.
        Content::Provide("pair.json", R"({
            "parameters": {"size": 2, "friend": "."},  // comments are allowed
            "Gadget": {"size": "$size", "mood": "Wild", "partners": ["Inner", "$friend"], "recipe": "@soup",
                       "rung": [{"target": "Inner", "call": "Grow"}, {"call": "Grow", "with": 100}]},
            "children": [{"name": "Inner", "Gadget": {"partners": ["/"]}}]
        })");
    }
};

TEST_F(ContentTest, AnInstanceStatesOnlyWhatItOverrides) {
    // The first object refers to "#other/Inner" before the second one declares that id, so
    // references can be resolved only once the later objects are known. The override reaches into
    // the second instance and moves its Inner alone.
    Content::Provide("scene.json", R"({"objects": [
        {"template": "pair", "with": {"size": 7, "friend": "#other/Inner"}, "Gadget": {"tint": "#ff0000"}},
        {"template": "pair", "name": "Other", "id": "other", "overrides": {"Inner": {"position": [0, 3, 0]}}}
    ]})");
    Scene::Load("scene");

    const Ref<Gadget> gadget = Scene::FindObject("pair")->Find<Gadget>();
    EXPECT_EQ(gadget->size, 7);
    EXPECT_EQ(gadget->mood, Mood::Wild);
    EXPECT_EQ(gadget->tint, Colors::Red);
    EXPECT_EQ(gadget->recipe->next->price, 4);
    EXPECT_EQ(gadget->partners.at(0)->partners.at(0), gadget);
    EXPECT_EQ(gadget->partners.at(1)->Owner().Path(), "Other/Inner");
    EXPECT_EQ(gadget->partners.at(1)->GetTransform().Position().y, 3);
}

TEST_F(ContentTest, ACopyRemapsInnerReferencesAndLeavesRunTimeStateBehind) {
    const Ref<Gadget> outsider = Make<Gadget>();
    const Ref<Gadget> original = Build(R"({"template": "pair", "name": "Pair"})")->Find<Gadget>();
    original->size = 5;
    original->unlisted = 9;
    // Partner 0 is the original's own child and must become the copy's child; partner 1 lies
    // outside the copied object and must stay the same gadget.
    original->partners.at(1) = outsider;
    // Subscribed at run time and not stated in content, so the copy must not have it; otherwise
    // raising the copy's event would make outsider grow too.
    original->rung.Subscribe(outsider.Get(), &Gadget::Grow);

    const Ref<Gadget> copy = MakeCopy(original, {.position = Vector3(1, 2, 3)});
    copy->rung.Raise(10);

    EXPECT_EQ(copy->Name(), "Pair(Clone)");
    EXPECT_EQ(copy->unlisted, 0);
    EXPECT_THAT(copy->partners, ElementsAre(copy->Owner().FindChild("Inner")->Find<Gadget>(), outsider));
    // Size 5 was copied and the listener with the fixed 100 was added. Inner started at 1 and
    // received the raised 10, which makes 11.
    EXPECT_EQ(copy->size, 105);
    EXPECT_EQ(copy->partners[0]->size, 11);
    // Both are still 1, so neither the original's child nor outsider heard the copy's event.
    EXPECT_EQ(original->partners[0]->size + outsider->size, 2);
}

TEST_F(ContentTest, BrokenContentNamesFileObjectAndFieldAndLeavesTheSceneAlone) {
    // Stands in the current scene throughout. It is still alive at the end only if no failed load
    // replaced that scene.
    const Ref<Gadget> bystander = Make<Gadget>();
    Content::Provide("loop.json", R"({"children": [{"template": "loop"}]})");
    // The default of "link" contains "$link" itself, so filling it in would never end; like the
    // template that is its own child, it is stopped by a limit on depth.
    Content::Provide("chain.json", R"({"parameters": {"link": {"type": "Recipe", "next": "$link"}},
                                       "Gadget": {"recipe": "$link"}})");
    // Each body is placed inside object 'A', and the complaint needs to be only a part of the
    // message. In the '#b' case the null override removes B, which leaves its id leading nowhere.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Gizmo": {})", ".json, object 'A', field 'Gizmo': unknown component type"},
        {R"("Gadget": {"sise": 1})", "object 'A', field 'Gadget.sise': there is no such field"},
        {R"("Gadget": {"size": 1.5})", "field 'Gadget.size': expected a whole number"},
        {R"("Gadget": {"size": 0})", "field 'Gadget': a gadget needs a size"},
        {R"("Gadget": {"mood": "Odd"})", "field 'Gadget.mood': 'Odd' is no Mood"},
        {R"("Gadget": {"partners": [".", "B"]})", "field 'Gadget.partners[1]': there is no object 'B'"},
        {R"("Gadget": {"recipe": "@pair"})", "'@pair' has no Recipe"},
        {R"("Gadget": {"rung": {"call": "Shrink"}})", "has no operation 'Shrink'"},
        {R"("template": "pair", "with": {"hue": 1})", "pair.json has no such parameter"},
        {R"("with": {"size": 1})", "field 'with': there is no template"},
        {R"("Gadget": {"size": 2}, "Gadget": {})", "field 'Gadget': it is given twice"},
        {R"("position": [3e38, 3e38, 0])", "object 'A', field 'position': The position"},
        {R"("Gadget": {"partners": ["#b"]}, "children": [{"name": "B", "id": "b"}], "overrides": {"B": null})",
         "field 'Gadget.partners[0]': there is no object '#b'"},
        {R"("template": "chain")", "nested too deeply"},
        {R"("template": "loop")", "nested too deeply"},
        {R"("position": [1, 2)", "parse error at line 1"},
    };
    int count = 0;
    for (const auto& [body, complaint] : cases) {
        const std::string path = fmt::format("broken{}", ++count);
        // Doubled braces come out of fmt::format as single ones, and the lone {} takes the body.
        // Each case gets a file name of its own.
        Content::Provide(path + ".json", fmt::format(R"({{"objects": [{{"name": "A", {}}}]}})", body));
        EXPECT_THAT([&] { Scene::Load(path); }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    EXPECT_TRUE(bystander);
}

struct Ledger {
    void Fields(FieldVisitor& field) {
        field("Ticks", ticks);
        field("Mood", mood);
        field("Cell", cell);
        field("Left", left);
        field("Rows", rows);
    }

    std::int64_t ticks = 0;
    Mood mood = Mood::Calm;
    Vector2Int cell;
    float left = 0.1f;
    std::vector<std::shared_ptr<Ledger>> rows;
};

TEST_F(ContentTest, SavedDocumentsKeepOrderAndExactIntegersAndIgnoreUnknownKeys) {
    Ledger ledger;
    // The tick count is above 2 to the 53rd, so a detour through double would change its last
    // digits. Rows comes first here but is written last, in the order of Fields. Left and the x of
    // Cell are not given and keep their defaults.
    FromJson(R"({"Rows": [], "New": [1], "Ticks": 639012345678901237, "Mood": 20, "Cell": {"y": -2}})", ledger);
    EXPECT_EQ(ToJson(ledger), R"({"Ticks":639012345678901237,"Mood":20,"Cell":{"x":0,"y":-2},"Left":0.1,"Rows":[]})");

    // Among these are a number too large for a 32-bit int, a byte that is not UTF-8, a null row,
    // and 100000 open brackets, which must end in an error rather than exhaust the stack.
    for (const std::string& damaged :
         std::vector<std::string>{"", "null", "[]", R"({"Ticks": "1"})", "{\"\xff\": 1}",
                                  R"({"Cell": {"x": 3000000000}})", R"({"Rows": [null]})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJson(damaged, ledger), ContentError) << damaged.substr(0, 40);
    }
}

TEST_F(ContentTest, TheStoreLoadsOverAFrameCountsUsersAndReportsFailure) {
    AssetStore& store = AssetStore::Get();
    const AssetHandle good = store.LoadTemplate({"pair"});
    const AssetHandle missing = store.LoadScene({"nowhere"});
    EXPECT_FALSE(good.IsDone());
    Step();
    EXPECT_TRUE(good.Result()->IsTemplate());
    EXPECT_EQ(missing.Status(), AssetHandle::StatusType::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.json")));

    const Ref<SceneObject> instance = store.Instantiate({"pair"});
    store.Release(good);
    // Releasing the same handle again takes nothing more away. The load and the instance each
    // counted as a use, so the instance's use is left until ReleaseInstance.
    store.Release(good);
    EXPECT_EQ(store.UseCount({"pair"}), 1);
    EXPECT_TRUE(store.ReleaseInstance(instance));
    EXPECT_EQ(store.UseCount({"pair"}), 0);
}

TEST_F(ContentTest, TheSceneThatIsReplacedMayWaitForTheLoadAndReleaseIt) {
    Content::Provide("next.json", R"({"objects": [{"name": "Next"}]})");
    AssetStore& store = AssetStore::Get();
    const AssetHandle handle = store.LoadScene({"next"});
    const Ref<Gadget> loader = Make<Gadget>();
    // Runs from OnDestroy while the new scene is replacing this one, so the wait happens inside
    // the very load it waits for and has to return all the same.
    loader->rung.Subscribe(loader, [&] {
        handle.WaitForCompletion();
        store.Release(handle);
    });
    Step();
    // The listener has already released this handle, so the count must stay at 0 and not fall
    // below it.
    store.Release(handle);

    EXPECT_EQ(Scene::Roots().size(), 1u);
    EXPECT_EQ(store.UseCount({"next"}), 0);
}

}  // namespace
}  // namespace switchback
