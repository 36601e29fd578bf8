#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class Sprite;

/// Gives a prop a heading and a size of its own when it is created.
class RandomizeProp : public Component {
protected:
    void OnCreate() override;
};

/// Varies the sprite of a ground tile when it is created, and then removes itself.
class RandomizeTile : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const std::vector<std::shared_ptr<Sprite>>& TileSprites() const { return _tileSprites; }
    void SetTileSprites(std::vector<std::shared_ptr<Sprite>> sprites) { _tileSprites = std::move(sprites); }

protected:
    void OnCreate() override;

private:
    bool LiesOnDroppedBand() const;

    std::vector<std::shared_ptr<Sprite>> _tileSprites;
    bool _checkerboard = false;  ///< Destroys the tile when it lies on every other diagonal band of the world.
    bool _randomize90Rotation = false;
};

/// Puts the animator on its object out of step with those of its twins.
class RandomizeAnimationTime : public Component {
protected:
    void OnStart() override;
};

}  // namespace switchback
