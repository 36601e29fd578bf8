// How Game stops when a save cannot be played, without touching that save.

#include "engine/math/color.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "foundation/logging/exception_utils.h"
#include "game/data/game_resources.h"
#include "game/game.h"
#include "game/profile/game_profile.h"
#include "game/project_constants.h"
#include "services/account/authentication.h"
#include "ui/popups/ui_error_popup.h"
#include "ui/popups/ui_message_popup.h"
#include "ui/root/game_ui.h"
#include "ui/root/localization_utils.h"

namespace switchback {
namespace {

constexpr float SecondsBeforeQuit = 1.0f;
constexpr float SecondsBeforeErrorPopup = 3.0f;

Routine QuitSoon() {
    co_await Seconds(SecondsBeforeQuit);
    Application::Quit();
}

// `profile` is null when loading failed before there was one; the lines about the app and the user
// are still given.
std::vector<std::string> DescribeFailedLoad(const GameProfile* profile) {
    std::vector<std::string> lines{"AppVersion: " + Application::Version()};
    if (Authentication::HasInstance() && !Authentication::Instance().UserId().empty()) {
        lines.push_back("User Id: " + Authentication::Instance().UserId());
    }
    if (!profile) {
        lines.emplace_back("Profile failed to load");
        return lines;
    }
    lines.push_back("Version: " + profile->Version.value_or(""));
    // A level this game does not know has no data, and its line is left out.
    if (const Ref<GameLevelData> level = profile->CurrentLevel.Data()) {
        lines.push_back("Level: " + level->Name());
    }
    return lines;
}

}  // namespace

void Game::Stop(StateType reason) {
    _state = reason;
    // Makes SaveProfile return even when forced, so nothing of this session reaches the save file.
    _dontSave = true;
    Owner().SetActive(false);
}

void Game::StopForOldSave() {
    Stop(StateType::SaveTooOld);
    const std::string message =
        fmt::format(fmt::runtime(LocalizationUtils::GetTranslation("UIMessagePopup.Text.SaveTooOld")),
                    ProjectConstants::SupportMail());
    UIMessagePopup& popup = *GameUI::Instance().MessagePopup();
    popup.Show(message, LocalizationUtils::GetTranslation("UIMessagePopup.Button.Continue"));
    // The old save stays on disk until the player has closed the message; only then does
    // StartAfresh replace it.
    popup.Hidden().Subscribe(this, &Game::StartAfresh);
}

void Game::StartAfresh() {
    AdoptProfile(NewProfile());
    _profile->Version = Application::Version();
    // Writes the file directly, since Stop has set `_dontSave` and SaveProfile would do nothing.
    GameProfile::SaveFile(*_profile);
    Routines::Start(QuitSoon());
}

void Game::StopForNewerSave() {
    Log(fmt::format("Profile version '{}' is higher than application version '{}'", _profile->Version.value_or(""),
                    Application::Version()));
    // LoadProfile returns after this without stamping its own version, so the newer save is left
    // for the newer game.
    Stop(StateType::SaveNewer);
    UIMessagePopup& popup = *GameUI::Instance().MessagePopup();
    popup.Show(LocalizationUtils::GetTranslation("UIMessagePopup.Text.Maintenance"),
               LocalizationUtils::GetTranslation("UIMessagePopup.Button.Ok"));
    popup.Hidden().Subscribe(this, [] { Application::Quit(); });
}

void Game::StopForLoadError(const std::exception_ptr& error) {
    // Also holds back a level that is on its way in: GameLevel::Enter waits for a time scale above
    // 0 before it counts as loaded.
    Time::SetScale(0);
    Stop(StateType::LoadError);
    GameUI::Instance().SetFadeScreenColor(Colors::Black);
    try {
        // Thrown again only to reach the message and stack trace behind the pointer, which must
        // not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& cause) {
        Log(fmt::format("An error occured during LoadProfile, exiting...\n{}\n{}", cause.what(),
                        ExceptionUtils::StackTraceOf(cause)),
            LogType::Error);
        LogException(cause);
        // Real time, because the scale is 0 by now and the popup's delay would not pass in game
        // time. It has to start before the throw, which leaves this method.
        Routines::Start(ShowLoadError(error), Segment::RealTime);
        throw GameLoadingException(cause.what(), error);
    }
}

// Taken by value: the routine outlives the call that starts it, and a reference would dangle after
// the first wait.
Routine Game::ShowLoadError(std::exception_ptr error) {
    co_await Seconds(SecondsBeforeErrorPopup);
    const std::vector<std::string> lines = DescribeFailedLoad(_reportedProfile.get());
    MakeCopy(GameResources::Instance().UIErrorPopupTemplate(), {.parent = GameUI::Instance().GetTransform()})
        ->Show(error, lines);
}

}  // namespace switchback
