/*
 * Passes notifications to the platform's schedule under one channel, which `Initialize` registers
 * before anything is scheduled on it, and keeps the permission request as a single shared task.
 */
#include "services/notification.h"

#include "engine/animator/name_hash.h"
#include "engine/assets/enum_names.h"
#include "engine/platform/notification_schedule.h"

namespace switchback {
namespace {

constexpr const char* ChannelId = "general";

}  // namespace

void Notification::Initialize() {
    NotificationSchedule::Get().RegisterChannel(
        {.id = ChannelId, .name = "General", .description = " ", .importance = NotificationChannel::HighImportance});
    RemoveAllDisplayed();
}

void Notification::Schedule(const std::string& title, const std::string& message, TimeSpan delay,
                            const std::string& id) {
    // The platform knows a notification by the hash of its id, and `RemoveScheduled` has to hash
    // the same way to find it.
    NotificationSchedule::Get().Schedule(ChannelId, title, message, DateTime::LocalNow() + delay,
                                         id.empty() ? std::nullopt : std::optional(NameHash(id)));
}

void Notification::RemoveScheduled(const std::string& id) {
    NotificationSchedule::Get().CancelScheduled(NameHash(id));
}

void Notification::RemoveAllDisplayed() {
    NotificationSchedule::Get().CancelAllDisplayed();
}

Task<bool> Notification::RequestPermission() {
    if (!_requestPermissionCompletion) {
        // Kept before the answer is in, so a call made while the request is pending gets the same
        // task.
        _requestPermissionCompletion = AskPlatform();
    }
    return *_requestPermissionCompletion;
}

Task<bool> Notification::AskPlatform() {
    Log("Requesting notification permission...");
    NotificationSchedule::Get().RequestPermission();
    // Polls the status until it is no longer pending, since the request itself returns no answer
    // here.
    co_await Until([] { return NotificationSchedule::Get().Permission() != NotificationPermission::RequestPending; });

    const NotificationPermission status = NotificationSchedule::Get().Permission();
    Log(fmt::format("Permission request status: {0}", EnumName(status)));
    // Any status other than `Allowed` counts as a refusal.
    co_return status == NotificationPermission::Allowed;
}

}  // namespace switchback
