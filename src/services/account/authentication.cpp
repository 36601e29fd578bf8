/*
 * Keeps the user id in the device preferences and plays out log-ins and log-outs that are only a
 * wait. `SetLogin` starts a change through `Change` when none is running and the state differs,
 * and holds it in `_loggingTask`. Callers that arrive meanwhile wait for that same change.
 */
#include "services/account/authentication.h"

#include "engine/assets/fields.h"
#include "engine/device/preferences.h"
#include "foundation/timing/task_extender.h"

namespace switchback {
namespace {

constexpr const char* UserIdKey = "Authentication.UserId";
constexpr const char* TestUserId = "482913570";

}  // namespace

std::string Authentication::UserId() {
    return CurrentPreferences().GetString(UserIdKey);
}

void Authentication::SetUserId(const std::string& userId) {
    CurrentPreferences().SetString(UserIdKey, userId);
}

void DummyAuthentication::Fields(FieldVisitor& field) {
    Authentication::Fields(field);
    field("_connexionDelay", _connexionDelay);
}

void DummyAuthentication::Initialize() {
    TaskExtender::ManageExceptions(Login());
}

// A log-out asked for during the first log-in starts nothing: it waits until the log-in ends,
// finds `_isLogged` true and answers false.
Task<bool> DummyAuthentication::SetLogin(bool isIn) {
    if (_loggingTask.IsDone() && isIn != _isLogged) {
        _loggingTask = Change(isIn);
    }
    // A change that is under way goes on, even the other way; the answer tells how it ended.
    const Task<> change = _loggingTask;
    // Waits on the local copy, since a later call may put another task in the member.
    co_await change;
    co_return isIn == _isLogged;
}

Task<> DummyAuthentication::Change(bool isIn) {
    const char* direction = isIn ? "In" : "Out";
    Log(fmt::format("Logging {}...", direction));
    // Rounds the delay to whole milliseconds: 0.0126 becomes 0.013.
    co_await UnscaledSeconds(std::nearbyint(_connexionDelay * 1000) / 1000);
    Log(fmt::format("Logged {}", direction));
    _isLogged = isIn;
    SetUserId(TestUserId);
}

}  // namespace switchback
