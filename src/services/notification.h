#pragma once

#include <optional>
#include <string>

#include "engine/device/date_time.h"
#include "engine/routines/task.h"
#include "services/service.h"

namespace switchback {

/// Schedules local notifications and asks for the permission to show them.
class Notification : public Service<Notification> {
public:
    void Initialize() override;

    /// Replaces one that is scheduled under the same id. Without an id each call schedules another.
    void Schedule(const std::string& title, const std::string& message, TimeSpan delay, const std::string& id = {});
    void RemoveScheduled(const std::string& id);
    static void RemoveAllDisplayed();

    /// The platform is asked once per run; every request shares that answer.
    Task<bool> RequestPermission();
    bool PermissionRequested() const { return _requestPermissionCompletion && _requestPermissionCompletion->IsDone(); }
    bool PermissionGranted() const { return PermissionRequested() && _requestPermissionCompletion->Result(); }

private:
    Task<bool> AskPlatform();

    std::optional<Task<bool>> _requestPermissionCompletion;
};

}  // namespace switchback
