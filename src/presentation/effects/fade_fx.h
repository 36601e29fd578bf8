#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace switchback {

/// Dissolves the renderers under its object one after another, or pops them all back in.
class FadeFX : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// True dissolves and false pops in. While either is under way, this only gives its handle.
    RoutineHandle Play(bool fade);

protected:
    void OnCreate() override;

private:
    struct Piece {
        Ref<Renderer> renderer;
        MaterialList materials;  ///< As authored.
        MaterialList fadeMaterials;
        float delay = 0.0f;
        bool isFading = false;
    };

    Routine Dissolve();
    Routine Spawn();

    /// Shows the piece as it is `seconds` after its delay has passed. True when it is gone.
    bool Advance(Piece& piece, float seconds) const;

    Vector2 _delay{0.0f, 1.0f};  ///< Each renderer draws its wait, in seconds, from this range.
    float _duration = 1.0f;      ///< Of one renderer's fade.

    std::vector<Piece> _pieces;
    RoutineHandle _routineHandle;
};

}  // namespace switchback
