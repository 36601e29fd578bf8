#pragma once

#include "engine/routines/task.h"
#include "services/service.h"

namespace switchback {

/// The player's privacy consent.
class DataPrivacy : public Service<DataPrivacy> {
public:
    virtual bool IsGdprProtectedRegion() const = 0;
    virtual Task<bool> ShowSettingsPopup() = 0;
};

/// Shows no popup; it only logs that it would.
class DummyDataPrivacy : public DataPrivacy {
public:
    void Fields(FieldVisitor& field) override;

    bool IsGdprProtectedRegion() const override { return _isGdprProtectedRegion; }
    Task<bool> ShowSettingsPopup() override;

private:
    bool _isGdprProtectedRegion = true;
    float _showSettingsPopupDelay = 1.0f;  ///< Real seconds.
};

}  // namespace switchback
