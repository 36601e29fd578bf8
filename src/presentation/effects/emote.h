#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace switchback {

class Image;
class Sprite;

/// The bubble that pops up over a hiker for two seconds to show how it feels.
class Emote : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ShowTired() { Show(_tired); }
    void ShowHappy() { Show(_happy); }
    void ShowSad() { Show(_sad); }
    void ShowTrash() { Show(_trash); }
    void ShowAmazed() { Show(_amazed); }

    /// An animation that is under way goes on beside the new one.
    void Show(std::shared_ptr<Sprite> sprite);

protected:
    void OnCreate() override;

private:
    Routine PopUp();

    Ref<Image> _emote;
    std::shared_ptr<Sprite> _tired;
    std::shared_ptr<Sprite> _happy;
    std::shared_ptr<Sprite> _sad;
    std::shared_ptr<Sprite> _trash;
    std::shared_ptr<Sprite> _amazed;
};

}  // namespace switchback
