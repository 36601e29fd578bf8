#pragma once

#include "engine/widgets/graphics/graphic.h"

namespace switchback {

/// A whole texture, such as what a camera has drawn.
class RawImage : public Graphic {
public:
    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

protected:
    void BuildShape(WidgetMesh& mesh, const Rect& rect, float pixelsPerUnit) const override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace switchback
