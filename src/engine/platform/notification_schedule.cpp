/*
 * Keeps one list of notifications, loaded from the side file on construction and written back
 * whole after a change. Whether an entry is scheduled or displayed is not stored but follows from
 * its fire time and the clock. Channels and the permission state are held in memory only, so
 * channels have to be registered again in each run.
 */
#include "engine/platform/notification_schedule.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/device/file_system.h"
#include "engine/platform/side_file.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"

namespace switchback {
namespace {

// An entry whose fire time is exactly now already counts as displayed. It passes from Scheduled to
// Displayed by time alone, without a save.
bool IsDisplayed(const LocalNotification& notification) {
    return notification.fireTime <= DateTime::LocalNow();
}

}  // namespace

static void ReadField(DateTime& time, const FieldReader& reader) {
    time = DateTime(reader.Integer(0, DateTime::MaxTicks));
}

static void WriteField(const DateTime& time, FieldWriter& writer) {
    writer.Integer(time.Ticks());
}

void LocalNotification::Fields(FieldVisitor& field) {
    field("id", id);
    field("channelId", channelId);
    field("title", title);
    field("text", text);
    field("fireTime", fireTime);
}

NotificationSchedule::NotificationSchedule() {
    UseSideFile(FileName, [this](FileSystem& files, const std::string& path) {
        // Without a file, as on a first run, the list simply starts empty.
        if (files.FileExists(path)) {
            FromJson(files.ReadAll(path), _notifications, path);
        }
    });
}

NotificationSchedule& NotificationSchedule::Get() {
    return PerEngine<NotificationSchedule>();
}

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
}

int NotificationSchedule::Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                                   DateTime fireTime, std::optional<int> id) {
    const int chosenId = id ? *id : FreeId();
    // This also removes a displayed notification of the same id, so ids stay unique among the
    // entries added here.
    std::erase_if(_notifications, [&](const LocalNotification& known) { return known.id == chosenId; });
    _notifications.push_back({chosenId, channelId, title, text, fireTime});
    Save();
    return chosenId;
}

void NotificationSchedule::CancelScheduled(int id) {
    // Both conditions are needed: an id whose fire time has passed stays until CancelAllDisplayed
    // or until Schedule reuses the id.
    const auto isCancelled = [&](const LocalNotification& known) { return known.id == id && !IsDisplayed(known); };
    if (std::erase_if(_notifications, isCancelled) > 0) {
        Save();
    }
}

void NotificationSchedule::CancelAllDisplayed() {
    if (std::erase_if(_notifications, IsDisplayed) > 0) {
        Save();
    }
}

std::vector<LocalNotification> NotificationSchedule::Scheduled() const {
    std::vector<LocalNotification> scheduled = _notifications;
    std::erase_if(scheduled, IsDisplayed);
    return scheduled;
}

std::vector<LocalNotification> NotificationSchedule::Displayed() const {
    std::vector<LocalNotification> displayed = _notifications;
    std::erase_if(displayed, std::not_fn(IsDisplayed));
    return displayed;
}

void NotificationSchedule::RequestPermission() {
    _permissionRequestFrame = Time::FrameCount();
}

NotificationPermission NotificationSchedule::Permission() const {
    if (!_permissionRequestFrame) {
        return NotificationPermission::NotRequested;
    }
    // Requested in frame 100, it is pending in frame 100 and answered from 101 on. The answer is
    // read at each call, so a later SetPermissionAnswer shows at once.
    return Time::FrameCount() == *_permissionRequestFrame ? NotificationPermission::RequestPending : _permissionAnswer;
}

// Finds the lowest free id from 1 up: with 1, 2 and 4 taken it gives 3. Displayed notifications
// keep their ids taken until they are cleared.
int NotificationSchedule::FreeId() const {
    int id = 1;
    while (std::any_of(_notifications.begin(), _notifications.end(),
                       [&](const LocalNotification& known) { return known.id == id; })) {
        ++id;
    }
    return id;
}

void NotificationSchedule::Save() const {
    UseSideFile(FileName, [this](FileSystem& files, const std::string& path) {
        files.WriteAtomically(path, ToJson(_notifications));
    });
}

}  // namespace switchback
