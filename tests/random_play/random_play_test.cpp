// Someone who does anything at any moment plays the shipped game. For a longer run, set RANDOM_PLAY_SEED and
// RANDOM_PLAY_MOVES, as tools/random-play does; SWITCHBACK_PRINT_LOG shows the moves among the game's own lines.

#include <cstdlib>

#include "engine/assets/fields.h"
#include "engine/input/touch_input.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointer/hit_test.h"
#include "foundation/interaction/interactable.h"
#include "sim/autoplayer/autoplayer.h"
#include "sim/money_ledger.h"
#include "support/dice.h"
#include "support/game_test.h"
#include "support/touches.h"
#include "ui/popups/ui_fake_ad.h"
#include "ui/root/game_ui.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

// One way to start the game. The name also goes into the seed of the dice, so scenarios make
// different moves under the same seed.
struct Scenario {
    const char* name;
    bool isUnlocked;
    bool isDebugBuild;
};

constexpr int FingerCount = 5;
constexpr int DebugGestureFingerCount = 4;
constexpr int RichPlayersMoney = 5000;
// Measured in unscaled time, so a stopped or slowed game still runs out of patience.
constexpr double PatienceSeconds = 90;

// An unset variable gives the fallback. One that is set has to begin with a number, because
// std::stoi throws otherwise.
int SettingOr(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

bool IsRunning() {
    return Game::HasInstance() && Game::Instance().State() == Game::StateType::Running && NormalLevel::Current();
}

/// Those that a finger on their middle would hit.
std::vector<Ref<Control>> ControlsInReach() {
    std::vector<Ref<Control>> controls = Scene::FindAll<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) {
        const Ref<Graphic> hit = GraphicAt(ScreenPointOf(control->Owner()));
        // The graphic that is hit may be a child of the control, such as its label, so being under
        // the control counts as reaching it.
        return !hit || !hit->GetTransform().IsUnder(control->GetTransform());
    });
    return controls;
}

std::string DescribeInterface() {
    const GameUI& ui = GameUI::Instance();
    std::string text = fmt::format("Time scale {}, cinematic mode {}, fade {}", Time::Scale(), ui.InCinematicMode(),
                                   ui.FadeScreenColor().a);
    for (const Ref<UIMenu>& menu : ui.ActiveMenus()) {
        text += ", menu " + menu->Name();
    }
    return text;
}

// Moves and waits advance the game through Pass(), which also opens a money ledger in the first
// frame in which a level runs. An empty _ledger therefore means that the level is still loading.
// Boot() empties it again, and WaitForLevel() passes frames until it is filled.
class RandomPlayTest : public GameTest, public testing::WithParamInterface<Scenario> {
protected:
    void Play() {
        Boot();
        WaitForLevel();
        if (GetParam().isUnlocked) {
            Level().UnlockAll();
            GiveMoney(RichPlayersMoney);
            // The money given here was not earned in the game, so the gap it leaves becomes the
            // baseline for the checks below.
            _gifts = _ledger->Unaccounted();
        }
        // The first failure ends the run, so the last moves in the log are the ones that led to
        // it.
        for (int left = SettingOr("RANDOM_PLAY_MOVES", 100); left > 0 && !HasFailure(); --left) {
            MakeRandomMove();
            // A tap may have quit the game. Boot() has to come before the money check, which then
            // finds no ledger and compares _gifts with itself.
            if (Engine::Current().IsQuitRequested()) {
                Boot();
            }
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            EXPECT_EQ(_ledger ? _ledger->Unaccounted() : _gifts, _gifts) << "The money does not add up.";
        }
        TakeControlBack();
    }

private:
    // A kind of move; its weight is the number of tickets it gets in the draw.
    struct Move {
        const char* name;
        int weight;
        void (RandomPlayTest::*make)();
    };

    void MakeRandomMove() {
        using Self = RandomPlayTest;
        static constexpr Move Moves[] = {{"drag", 14, &Self::Drag},
                                         {"tap anywhere", 6, &Self::TapAnywhere},
                                         {"tap a control", 18, &Self::TapControl},
                                         {"slap", 4, &Self::Slap},
                                         {"lift all", 6, &Self::LiftAll},
                                         {"wait", 8, &Self::Wait},
                                         {"play well", 10, &Self::PlayWell},
                                         {"pause", 5, &Self::PauseAndResume},
                                         {"switch focus", 2, &Self::SwitchFocus},
                                         {"resize", 4, &Self::Resize},
                                         {"change pace", 6, &Self::ChangePace},
                                         {"draw", 2, &Self::Draw},
                                         {"interrupt", 4, &Self::Interrupt},
                                         {"restart", 2, &Self::EndAndRestart},
                                         {"go elsewhere", 6, &Self::GoElsewhere}};
        std::vector<const Move*> tickets;
        for (const Move& move : Moves) {
            // With 97 tickets in all, a move of weight 18 comes up in about 19 percent of the
            // draws.
            tickets.insert(tickets.end(), move.weight, &move);
        }
        const Move& move = *_dice.OneOf(tickets);
        LogInfo(fmt::format("Random play, frame {}: {}", Time::FrameCount(), move.name));
        (this->*move.make)();
        // Zero frames are possible, so two moves can fall into the same frame.
        Pass(_dice.Between(0, 3));
    }

    void Drag() {
        const int finger = _dice.Between(0, FingerCount - 1);
        TouchInput::Get().Press(finger, AnyPoint());
        for (int turns = _dice.Between(1, 3); turns > 0; --turns) {
            TouchInput::Get().Move(finger, AnyPoint());
            Pass(_dice.Between(0, 40));
        }
        // One drag in four leaves its finger down, so the following moves happen with a touch
        // still held.
        if (!_dice.OneIn(4)) {
            TouchInput::Get().Release(finger);
        }
    }

    void TapAnywhere() { QueueTap(AnyPoint()); }

    /// Sometimes several, with no frame in between.
    void TapControl() {
        const std::vector<Ref<Control>> controls = ControlsInReach();
        // The controls are looked up once, before the first tap, so a later tap can aim at
        // something that an earlier one is about to close.
        for (int taps = _dice.OneIn(3) ? 3 : 1; taps > 0 && !controls.empty(); --taps) {
            QueueTap(_dice.OneOf(controls));
        }
        Pass(_dice.Between(0, 20));
    }

    /// In a debug build this opens or closes the panel.
    void Slap() {
        TouchInput::Get().CancelAll();
        for (int finger = 0; finger < DebugGestureFingerCount; ++finger) {
            TouchInput::Get().Press(finger, AnyPoint());
        }
        Pass(3);
        LiftAll();
    }

    void LiftAll() {
        for (int finger = 0; finger < FingerCount; ++finger) {
            TouchInput::Get().Release(finger);
        }
    }

    void Wait() { Pass(_dice.Between(10, 120)); }

    /// Chance alone would hardly ever earn or buy anything.
    void PlayWell() {
        // Fingers left down by earlier moves would otherwise steer against the autoplayer.
        LiftAll();
        Autoplayer autoplayer;
        for (int frames = _dice.Between(30, 240); frames > 0 && IsRunning(); --frames) {
            autoplayer.Play();
            Pass(1);
        }
    }

    void PauseAndResume() {
        Pause();
        if (_dice.OneIn(4)) {
            Resize();
        }
        auto& clock = dynamic_cast<SimulatedClock&>(*CurrentDevice().clock);
        // The clock jumps while the game is paused, so the game meets the change on resuming:
        // nothing, 20 seconds, over an hour, more than two days, or 25 hours back.
        clock.SetUtcNow(clock.UtcNow() + TimeSpan::FromSeconds(_dice.OneOf<int>({0, 20, 4000, 200'000, -90'000})));
        Engine::Current().SetPaused(false);
    }

    void SwitchFocus() {
        TouchInput::Get().CancelAll();
        // Focus is flipped and not given back here, so moves go on without it until this one is
        // drawn again.
        Engine::Current().SetFocus(!Engine::Current().HasFocus());
    }

    void Resize() {
        Screen& screen = CurrentDevice().screen;
        const int notch = _dice.OneIn(3) ? 40 : 0;
        // Width and height are drawn apart from each other, which gives upright, wide and nearly
        // square screens.
        screen.width = _dice.Between(160, 1400);
        screen.height = _dice.Between(160, 1400);
        screen.insets = {.bottom = notch / 2, .top = notch};
    }

    /// Time that the game itself has stopped is left alone.
    void ChangePace() {
        // The usual frame length is listed twice to make it twice as likely. It changes even when
        // the time scale below is left alone.
        _frameSeconds = _dice.OneOf<float>({1 / 144.0f, FrameSeconds, FrameSeconds, 1 / 30.0f, 1 / 10.0f});
        if (!IsRunning() || Time::Scale() == 0) {
            return;
        }
        Time::SetScale(_dice.OneOf<float>({0.25f, 1, 1, 2, 8}));
        if (_dice.OneIn(3)) {
            GameUI::Instance().SetIsTimePaused(true);
            Drag();
            GameUI::Instance().SetIsTimePaused(false);
        }
    }

    void Draw() { CaptureScreen(); }

    /// What comes up by itself only after a long time, and then at any moment.
    void Interrupt() {
        if (!IsRunning()) {
            return;
        }
        // One in three, then half of the remaining two thirds: each of the three interruptions has
        // the same chance.
        if (_dice.OneIn(3)) {
            GameUI::Instance().FakeAd()->Show(/*isShowingInterstitial=*/true, /*seconds=*/1);
        } else if (_dice.OneIn(2)) {
            Game::Instance().TryShowAppRatingRequest();
        } else {
            Game::Instance().TryShowSurveyPopup();
        }
    }

    /// Either as the window is closed or as the process is killed.
    void EndAndRestart() {
        std::optional<std::int64_t> saved;
        // Two times in three the game is paused and quit in order, and its money can be compared
        // after the restart. Otherwise it is cut off without warning, and saved stays empty
        // because nothing is promised about the last moments.
        if (!_dice.OneIn(3)) {
            Pause();
            if (_ledger && !GameUI::Instance().InCinematicMode()) {
                saved = _ledger->Savable();
            }
            Engine::Current().Quit();
        }
        Boot();
        // This has to follow Boot(), which clears the field. OpenLedger() compares it once the new
        // level runs.
        _savedMoney = saved;
        // Half of the time there is no waiting, so the next moves meet a game that is still
        // loading.
        if (_dice.OneIn(2)) {
            WaitForLevel();
        }
    }

    /// Saves the long walk to the far parts of the mountain.
    void GoElsewhere() {
        // Warping needs a running level with nothing open in front of it.
        TakeControlBack();
        std::vector<Ref<Interactable>> places = Level().Owner().FindAllInChildren<Interactable>();
        std::erase_if(places, [](const Ref<Interactable>& place) { return !place->Enabled(); });
        WarpPlayer(_dice.OneOf(places)->TriggerPosition() + Vectors::Up);
        Wait();
    }

    /// Whatever has happened, closing what is open and waiting must give a running game that obeys the joystick.
    void TakeControlBack() {
        WaitForLevel();
        // ObeysJoystick() counts frames, not seconds. With very short frames left over from
        // ChangePace(), the player would cover less ground in them.
        _frameSeconds = FrameSeconds;
        const double deadline = Time::UnscaledNow() + PatienceSeconds;
        while (!ObeysJoystick()) {
            if (Engine::Current().IsQuitRequested()) {
                Boot();
                // The new game gets a full deadline of its own.
                return TakeControlBack();
            }
            if (Time::UnscaledNow() > deadline) {
                throw Error(fmt::format("Stuck at {}. {}", ToJson(PlayerPosition()), DescribeInterface()));
            }
            TapWayOut();
        }
        // ObeysJoystick() returns with its finger still down, so the check for a sticking joystick
        // needs it lifted first.
        LiftAll();
        Pass(3);
        EXPECT_FALSE(Player().MoveInputHeld()) << "The joystick sticks.";
    }

    // Tries a real walk: a finger goes down in the lower middle of the screen and is dragged to a
    // random point for 30 frames. The direction differs from try to try, so a player who stands
    // against a wall gets away in a later round. Height is left out of the distance, since falling
    // is not obeying.
    bool ObeysJoystick() {
        constexpr float LeastStride = 0.3f;
        LiftAll();
        Pass(3);
        const Vector3 start = PlayerPosition();
        TouchInput::Get().Press(0, ScreenSize() * Vector2(0.5f, 0.25f));
        TouchInput::Get().Move(0, AnyPoint());
        Pass(30);
        return Player().MoveInputHeld() && Time::Scale() > 0 && GameUI::Instance().FadeScreenColor().a == 0 &&
               GameUI::Instance().ActiveMenus().empty() && Length(Horizontal(PlayerPosition() - start)) > LeastStride;
    }

    // Makes one attempt to clear the way, the surest first: a close button, then the free camera's
    // toggle if it is on, then a random control while a menu is open. With none of these it just
    // lets 20 frames pass, which gives fades and scenes time to end.
    void TapWayOut() {
        LiftAll();
        const std::vector<Ref<Control>> controls = ControlsInReach();
        const auto close = std::ranges::find(controls, "Close", &Control::Name);
        const auto lookAround = std::ranges::find(controls, "Observation", &Control::Name);
        if (close != controls.end()) {
            QueueTap(*close);
        } else if (lookAround != controls.end() && (*lookAround)->Owner().Find<Toggle>()->IsOn()) {
            QueueTap(*lookAround);  // The free camera takes the drags that would walk.
        } else if (!controls.empty() && !GameUI::Instance().ActiveMenus().empty()) {
            QueueTap(_dice.OneOf(controls));
        }
        Pass(20);
    }

    void Boot() {
        // These three belong to the game that ends here. With a ledger left in place, Pass() would
        // not open one for the new level.
        _ledger.reset();
        _savedMoney.reset();
        _gifts = 0;
        Restart([this](Device& device, EngineOptions& options) {
            // The game's own seed comes from the dice too, so one seed settles both the moves and
            // the game's chances.
            device.randomSeed = _dice.Bits();
            options.isDebugBuild = GetParam().isDebugBuild;
        });
        Scene::Load("scenes/boot");
    }

    void WaitForLevel() {
        const double deadline = Time::UnscaledNow() + PatienceSeconds;
        while (!_ledger) {
            if (Time::UnscaledNow() > deadline) {
                throw Error("The game did not get into its level: " + testing::PrintToString(TakeErrors()));
            }
            Pass(1);
        }
    }

    void OpenLedger() {
        _ledger.emplace();
        // Without a saved amount the ledger is compared with itself, which holds by definition.
        EXPECT_EQ(_ledger->Savable(), _savedMoney.value_or(_ledger->Savable())) << "The restart changed the money.";
        // Buttons in panels that are still closed have to be included, because a later move may
        // open them.
        for (const Ref<Button>& button : Scene::FindAll<Button>(Inactive::Include)) {
            if (button->Name() == "AddItems Button" || button->Name() == "UnlockAll Button") {
                // A cheat changes the money outside the ledger, so the gap after the click becomes
                // the new baseline.
                button->Clicked().Subscribe(*_ledger, [this] { _gifts = _ledger->Unaccounted(); });
            } else if (button->Name().starts_with("SpamLog")) {
                button->SetEnabled(false);  // Harmless, but slow.
            }
        }
    }

    /// Now and then a frame takes no time at all, or stalls.
    void Pass(int frames) {
        for (; frames > 0; --frames) {
            // About one frame in 200 takes either 0 or 2 seconds instead of the current frame
            // length.
            Engine::Current().StepFrame(_dice.OneIn(200) ? _dice.OneOf<float>({0, 2}) : _frameSeconds);
            if (!_ledger && IsRunning()) {
                OpenLedger();
            }
        }
    }

    static void Pause() {
        TouchInput::Get().CancelAll();
        Engine::Current().SetPaused(true);
    }

    void QueueTap(const Ref<Control>& control) {
        LogInfo("Random play taps " + control->Owner().Path());
        QueueTap(ScreenPointOf(control->Owner()));
    }

    void QueueTap(Vector2 point) {
        const int finger = _dice.Between(0, FingerCount - 1);
        // The finger may still be down from an unfinished drag, so it is lifted before it taps.
        TouchInput::Get().Release(finger);
        TouchInput::Get().Press(finger, point);
        TouchInput::Get().Release(finger);
    }

    /// On the screen, or just beside it.
    Vector2 AnyPoint() { return (Vector2{_dice.Fraction(), _dice.Fraction()} * 1.1f - 0.05f) * ScreenSize(); }

    // The scenario's name and the seed are hashed together, "Fresh1" for example. std::hash may
    // differ between standard libraries, so a seed repeats a run just with the same one.
    Dice _dice{std::hash<std::string>()(fmt::format("{}{}", GetParam().name, SettingOr("RANDOM_PLAY_SEED", 1)))};
    float _frameSeconds = FrameSeconds;

    // Empty from Boot() until the level runs.
    std::optional<MoneyLedger> _ledger;
    std::optional<std::int64_t> _savedMoney;  ///< What the level that is loading must come up with.
    std::int64_t _gifts = 0;                  ///< The gap that cheats have left in the ledger.
};

TEST_P(RandomPlayTest, LogsNoErrorKeepsTheMoneyAndGivesInputAndTimeBack) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(Mountain, RandomPlayTest,
                         testing::Values(Scenario{"Fresh", false, false}, Scenario{"Unlocked", true, false},
                                         Scenario{"Debug", false, true}),
                         [](const auto& scenario) { return scenario.param.name; });

}  // namespace
}  // namespace switchback
