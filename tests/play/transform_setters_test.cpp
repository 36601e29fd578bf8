#include <map>

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "engine/widgets/graphics/image.h"
#include "navigation/animation/auto_rotate.h"
#include "navigation/ground/platform_ground.h"
#include "play/level_queries.h"
#include "presentation/effects/billboard.h"
#include "presentation/effects/emote.h"
#include "presentation/effects/fade_fx.h"
#include "presentation/effects/position_over_time.h"
#include "presentation/effects/size_over_time.h"
#include "presentation/environment/dynamic_fog_camera_tracking.h"
#include "presentation/scenery/camera_followers.h"
#include "presentation/scenery/looping_animations.h"
#include "presentation/scenery/randomizers.h"
#include "support/game_test.h"
#include "ui/world/aid_arrow.h"
#include "ui/world/ui_paraglider_landing.h"
#include "ui/world/ui_world_space_canvas.h"
#include "world/camps/tent.h"
#include "world/economy/building.h"
#include "world/economy/hidden_by_terraformable.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/unlock_terraformable_animation.h"
#include "world/terrain/elevator.h"

namespace switchback {
namespace {

enum Aspect { Position = 1, Rotation = 2, Scale = 4 };

constexpr std::array AspectNames{std::pair{Position, "position"}, std::pair{Rotation, "rotation"},
                                 std::pair{Scale, "scale"}};

/// The authored field of this name, read through the same list that loading and saving use, so that the table below
/// speaks of what content writes. Throws when the component has no such field of that type.
template <class T>
T FieldOf(Component& component, std::string_view name) {
    class Finder final : public FieldVisitor {
    public:
        explicit Finder(std::string_view wanted) : _wanted(wanted) {}
        void* value = nullptr;
        const FieldType* type = nullptr;

    protected:
        void Visit(std::string_view field, void* found, const FieldType& foundType) override {
            if (field == _wanted) {
                value = found;
                type = &foundType;
            }
        }

    private:
        std::string_view _wanted;
    };
    T sample{};
    Finder typeOfT("");
    typeOfT("", sample);
    Finder finder(name);
    component.Fields(finder);
    if (!finder.value || finder.type != typeOfT.type) {
        throw InvalidOperationError(fmt::format("{} has no field {} of the expected type.", PathOf(component), name));
    }
    return *static_cast<T*>(finder.value);
}

std::vector<Ref<Transform>> TransformsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<Transform>> transforms;
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            transforms.emplace_back(object->GetTransform());
        }
    }
    return transforms;
}

/// Which components set which aspects of which transform. Each aspect of a transform should have one: a second one
/// overwrites what the first has set, as a grow-back to scale 1 undoes a prop's own size.
class TransformSetters {
public:
    /// Every component of the scene that moves, turns or sizes a transform for the look of things: the randomisers,
    /// the fades, reveals, shrinks and grow-backs, the decorative animations, the lifts' platforms and the guiding
    /// arrows. Characters and the camera rig are moved by their own machinery and are left out.
    static TransformSetters OfScene() {
        TransformSetters setters;
        setters.Own<RandomizeProp>(Rotation | Scale);
        setters.Own<RandomizeTile>(Rotation);
        setters.Own<UnlockTerraformableAnimation>(Position | Scale);
        setters.Own<TerraformableInteractable>(Position);
        setters.Own<FloatingAnimation>(Position);
        setters.Own<MoveYoyoAnimation>(Position);
        setters.Own<ReflectionAnimation>(Position);
        setters.Own<ScaleYoyoAnimation>(Scale);
        setters.Own<PositionOverTime>(Position);
        setters.Own<SizeOverTime>(Scale);
        setters.Own<SkyboxTracker>(Position | Rotation);
        setters.Own<WaterTrackCameraTargetPosition>(Position);
        setters.Own<DynamicFogCameraTracking>(Position);
        setters.Own<AutoRotate>(Rotation);
        setters.Own<Billboard>(Rotation);
        setters.Own<UIWorldSpaceCanvas>(Scale);
        setters.Each<FadeFX>(Scale, [](FadeFX& fade) {
            std::vector<Ref<Transform>> grown;
            for (const Ref<Renderer>& renderer : fade.Owner().FindAllInChildren<Renderer>(Inactive::Include)) {
                grown.emplace_back(renderer->GetTransform());
            }
            return grown;
        });
        setters.Each<HiddenByTerraformable>(Position | Scale, [](HiddenByTerraformable& hidden) {
            const auto root = FieldOf<Ref<Transform>>(hidden, "_rootAnimation");
            return std::vector{root ? root : Ref(hidden.GetTransform())};
        });
        setters.Each<Building>(Scale, [](Building& building) {
            auto shown =
                TransformsOf(FieldOf<std::vector<Ref<SceneObject>>>(building, "_gameObjectToDisabledWhenLocked"));
            std::ranges::copy(
                TransformsOf(FieldOf<std::vector<Ref<SceneObject>>>(building, "_gameObjectToEnabledWhenLocked")),
                std::back_inserter(shown));
            return shown;
        });
        setters.Each<SpendAreaInteractable>(Scale, [](SpendAreaInteractable& area) {
            return std::vector{Ref(area.GetTransform()), FieldOf<Ref<Transform>>(area, "_scalableUI")};
        });
        setters.Each<Tent>(Scale, [](Tent& tent) { return TransformsOf({FieldOf<Ref<SceneObject>>(tent, "_model")}); });
        setters.Each<Elevator>(Position, [](Elevator& elevator) {
            const Ref<PlatformGround> platform = elevator.Owner().FindInChildren<PlatformGround>(Inactive::Include);
            return std::vector{platform ? Ref<Transform>(platform->GetTransform()) : Ref<Transform>()};
        });
        setters.Each<AidArrow>(Position, [](AidArrow& arrows) {
            return TransformsOf({FieldOf<Ref<SceneObject>>(arrows, "_playerArrow"),
                                 FieldOf<Ref<SceneObject>>(arrows, "_tileArrow"),
                                 FieldOf<Ref<SceneObject>>(arrows, "_tileArrowContainer")});
        });
        setters.Each<AidArrow>(Position | Rotation, [](AidArrow& arrows) {
            return TransformsOf({FieldOf<Ref<SceneObject>>(arrows, "_playerArrowContainer")});
        });
        setters.Own<UIParagliderLanding>(Position);
        setters.Each<UIParagliderLanding>(Position, [](UIParagliderLanding& landing) {
            return TransformsOf({FieldOf<Ref<SceneObject>>(landing, "_uiLine")});
        });
        setters.Each<Emote>(Scale, [](Emote& emote) {
            const auto bubble = FieldOf<Ref<Image>>(emote, "_emote");
            return std::vector{bubble ? Ref<Transform>(bubble->GetTransform()) : Ref<Transform>()};
        });
        return setters;
    }

    std::size_t Count() const { return _count; }

    /// A line for each aspect of a transform that more than one component sets.
    std::vector<std::string> Clashes() const {
        std::vector<std::string> clashes;
        for (const auto& [_, setters] : _byTransform) {
            for (const auto& [aspect, aspectName] : AspectNames) {
                std::vector<std::string> who;
                for (const Setter& setter : setters) {
                    if ((setter.aspects & aspect) != 0) {
                        who.push_back(fmt::format("{} of {}", setter.type, PathOf(*setter.component)));
                    }
                }
                if (who.size() > 1) {
                    clashes.push_back(fmt::format("the {} of {} is set by {}", aspectName,
                                                  PathOf(*setters.front().target), fmt::join(who, " and ")));
                }
            }
        }
        return clashes;
    }

private:
    struct Setter {
        std::string type;
        Ref<Component> component;
        Ref<Transform> target;
        int aspects;
    };

    template <class T>
    void Own(int aspects) {
        Each<T>(aspects, [](T& component) { return std::vector{Ref(component.GetTransform())}; });
    }

    template <class T, class Targets>
    void Each(int aspects, Targets targetsOf) {
        for (const Ref<T>& component : Scene::FindAll<T>(Inactive::Include)) {
            for (const Ref<Transform>& target : targetsOf(*component)) {
                if (target) {
                    _byTransform[target.Id()].push_back({TypeName(typeid(T)), component, target, aspects});
                    ++_count;
                }
            }
        }
    }

    std::map<ObjectId, std::vector<Setter>> _byTransform;  // By id, so that the lines come in the order of making.
    std::size_t _count = 0;
};

class TransformSettersTest : public GameTest {
protected:
    TransformSettersTest() {
        LoadMainScene();
        WaitUntilPlayable();
    }
};

TEST_F(TransformSettersTest, NoTwoComponentsSetTheSameAspectOfOneTransform) {
    const TransformSetters setters = TransformSetters::OfScene();
    EXPECT_GT(setters.Count(), 100u);
    EXPECT_THAT(setters.Clashes(), testing::IsEmpty());
}

// A grow-back ends at scale 1, so a scale written on the parts it grows would be lost the first time it runs.
TEST_F(TransformSettersTest, WhatAGrowBackGrowsStandsAtScaleOne) {
    for (const Ref<FadeFX>& fade : Scene::FindAll<FadeFX>(Inactive::Include)) {
        for (const Ref<Renderer>& renderer : fade->Owner().FindAllInChildren<Renderer>(Inactive::Include)) {
            EXPECT_EQ(renderer->GetTransform().LocalScale(), Vectors::One) << PathOf(*renderer);
        }
    }
}

// The walk names the clash that a grow-back on the object a randomiser sizes would make.
TEST_F(TransformSettersTest, AGrowBackGivenToARandomisedPropIsFound) {
    const Ref<RandomizeProp> prop = AllInLevel<RandomizeProp>().front();
    prop->Owner().Attach<FadeFX>();
    EXPECT_THAT(
        TransformSetters::OfScene().Clashes(),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr("the scale of " + PathOf(*prop)),
                                            testing::HasSubstr("RandomizeProp"), testing::HasSubstr("FadeFX"))));
}

}  // namespace
}  // namespace switchback
