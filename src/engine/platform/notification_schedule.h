#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/date_time.h"

namespace switchback {

class FieldVisitor;

struct NotificationChannel {
    static constexpr int HighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  ///< From 0 to 4.
};

struct LocalNotification {
    void Fields(FieldVisitor& field);

    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  ///< Local time.
};

enum class NotificationPermission {
    NotRequested,
    RequestPending,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    NotificationsBlockedForApp,
};

/// Takes the place of the phone's notification centre. The schedule outlives the run, in notifications.json in the
/// data directory. Nothing pops up: a notification counts as displayed from its fire time until it is cleared.
class NotificationSchedule {
public:
    /// The schedule's file in the data directory.
    static constexpr const char* FileName = "notifications.json";

    NotificationSchedule();

    static NotificationSchedule& Get();

    /// Replaces a channel of the same id.
    void RegisterChannel(const NotificationChannel& channel);

    /// Replaces a notification of the same id; without an id, a free one is chosen. Returns the id.
    int Schedule(const std::string& channelId, const std::string& title, const std::string& text, DateTime fireTime,
                 std::optional<int> id = std::nullopt);
    /// Leaves alone one that is already displayed.
    void CancelScheduled(int id);
    void CancelAllDisplayed();

    std::vector<LocalNotification> Scheduled() const;
    std::vector<LocalNotification> Displayed() const;

    /// The request is pending for the rest of this frame, and then has its answer.
    void RequestPermission();
    NotificationPermission Permission() const;
    /// What the user will answer; Allowed unless set.
    void SetPermissionAnswer(NotificationPermission answer) { _permissionAnswer = answer; }

private:
    int FreeId() const;
    void Save() const;

    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _notifications;
    NotificationPermission _permissionAnswer = NotificationPermission::Allowed;
    std::optional<long> _permissionRequestFrame;
};

}  // namespace switchback
