#pragma once

#include "engine/scene/component.h"

namespace switchback {

class ICanvas;

/// Is enabled and disabled with the nearest screen above it.
class UICanvasElement : public Component {
public:
    bool IsCanvasShown() const;
    bool NoParentCanvas() const { return _noParentCanvas; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnCanvasShown() { SetEnabled(true); }
    virtual void OnCanvasHidden() { SetEnabled(false); }

private:
    Ref<ICanvas> _canvas;
    bool _noParentCanvas = false;
};

}  // namespace switchback
