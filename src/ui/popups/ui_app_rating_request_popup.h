#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/task.h"
#include "ui/root/ui_menu.h"

namespace switchback {

class Button;
class Image;

/// Asks the player to rate the game in the store.
class UIAppRatingRequestPopup : public UIMenu {
public:
    static const std::string& StoreURL();

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;
    bool FadeBackground() const override { return true; }

    /// True when the player went to rate, false when the popup closed in any other way.
    Task<bool> Show();
    /// Shows it and logs the answer.
    Task<> DebugShow();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rate();
    void Answer(bool hasRated);
    Routine AnimateStars();

    Ref<Button> _yesButton;
    std::vector<Ref<Image>> _starsFill;

    std::optional<TaskSource<bool>> _showTask;
    RoutineHandle _starsHandle;
};

}  // namespace switchback
