#include "sim/autoplayer/autoplayer.h"

#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/rect_transform.h"
#include "game/game.h"
#include "navigation/service/navigation.h"
#include "presentation/camera/game_camera.h"
#include "ui/root/game_ui.h"
#include "ui/root/ui_menu.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float ArrivalDistance = 0.45f;
constexpr float WalkingSpeed = 4;      ///< For estimates; the player is somewhat faster.
constexpr float SecondsPerErrand = 1;  ///< On top of the walk.
constexpr double SpareWalkingSeconds = 15;
constexpr double LongestStand = 10;
constexpr double ShunSeconds = 30;
constexpr double NeglectSeconds = 60;  ///< Each this long undone adds an errand's own worth to it again.
constexpr double IdleSeconds = 0.5;
constexpr double SecondsBetweenTaps = 0.5;

/// Its worth for each second that it takes, at the end of a way of this length.
float RateOf(const Errand& errand, float way) {
    return errand.worth / (way / WalkingSpeed + SecondsPerErrand);
}

/// The one that closes the menu if it has such a button, else the last.
Ref<Button> WayOut(const UIMenu& menu) {
    Ref<Button> choice;
    for (const Ref<Button>& button : menu.Owner().FindAllInChildren<Button>()) {
        if (!choice || choice->Name() != "Close") {
            choice = button;
        }
    }
    return choice;
}

}  // namespace

void Autoplayer::Play() {
    if (DismissMenu()) {
        return;
    }
    if (!Navigation::Instance().Enabled() || GameCamera::Instance().IsPlayingPan()) {
        _thumb.Lift();
        _deadline += Time::Delta();
        return;
    }

    const Vector3 position = Game::Instance().Player()->ControlledCharacter()->GetTransform().Position();
    if (_errand && (!_errand->subject || _errand->isDone())) {
        _waitingSince.erase(_errand->subject);
        _errand.reset();
    }
    if (!_errand && Time::Now() >= _nextChoiceTime) {
        ChooseErrand(position);
    }
    _errand ? RunErrand(position) : _thumb.Lift();
}

bool Autoplayer::DismissMenu() {
    const auto& menus = GameUI::Instance().ActiveMenus();
    if (menus.empty()) {
        return false;
    }
    const Ref<Button> button = WayOut(*menus.back());
    if (button && Time::UnscaledNow() >= _nextTapTime) {
        _nextTapTime = Time::UnscaledNow() + SecondsBetweenTaps;
        _thumb.Tap(button->Owner().Find<RectTransform>()->WorldCenter());
    }
    return true;
}

void Autoplayer::ChooseErrand(Vector3 position) {
    std::erase_if(_shunnedUntil, [](const auto& entry) { return entry.second < Time::Now(); });
    std::vector<Errand> errands = ListErrands();
    WeighNeglect(errands);
    std::erase_if(errands, [this](const Errand& errand) { return _shunnedUntil.contains(errand.subject); });

    // The trail winds, so the way may be many times the distance. It is sought only for errands that could still win.
    const auto rateAtBest = [&](const Errand& errand) { return RateOf(errand, Distance(position, errand.place)); };
    std::ranges::stable_sort(errands, std::greater(), rateAtBest);
    float bestRate = 0;
    float bestWay = 0;
    for (const Errand& errand : errands) {
        if (rateAtBest(errand) <= bestRate) {
            break;
        }
        const float way = LengthOfWay(position, errand.place);
        if (RateOf(errand, way) > bestRate) {
            bestRate = RateOf(errand, way);
            bestWay = way;
            _errand = errand;
        }
    }

    if (_errand) {
        _deadline = Time::Now() + bestWay / WalkingSpeed + SpareWalkingSeconds;
        _hasArrived = false;
    } else {
        _nextChoiceTime = Time::Now() + IdleSeconds;
    }
}

void Autoplayer::WeighNeglect(std::vector<Errand>& errands) {
    const auto earlier = std::exchange(_waitingSince, {});
    for (Errand& errand : errands) {
        const auto known = earlier.find(errand.subject);
        const double since = known == earlier.end() ? Time::Now() : known->second;
        _waitingSince[errand.subject] = since;
        errand.worth *= static_cast<float>(1 + (Time::Now() - since) / NeglectSeconds);
    }
}

void Autoplayer::RunErrand(Vector3 position) {
    if (Time::Now() > _deadline) {
        GiveUp();
        return;
    }
    const float distance = Length(Horizontal(_errand->place - position));
    if (distance > (_hasArrived ? 3 : 1) * ArrivalDistance) {
        _thumb.Push(_walker.Steer(position, _errand->place));
        return;
    }
    _thumb.Lift();
    if (!std::exchange(_hasArrived, true)) {
        _deadline = Time::Now() + LongestStand;
    }
}

void Autoplayer::GiveUp() {
    _shunnedUntil[_errand->subject] = Time::Now() + ShunSeconds;
    _errand.reset();
}

}  // namespace switchback
