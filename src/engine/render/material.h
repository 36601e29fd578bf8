#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/render/property_block.h"

namespace switchback {

class Shader;

/// A shader with values for its properties. One loaded from content is shared by all its users: Copy() it to change it.
class Material : public Resource {
public:
    static constexpr PropertyId MainColorId = "_Color";
    static constexpr PropertyId MainTextureId = "_MainTex";

    explicit Material(std::shared_ptr<Shader> shader);

    static std::shared_ptr<Material> Load(const std::string& path);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// The file's name without folder and extension. Copies keep it.
    const std::string& Name() const { return _name; }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    /// Keeps the values, also those that the new shader does not read. Throws when there is no shader.
    void SetShader(std::shared_ptr<Shader> shader);

    /// The getters give the material's value, else the shader's default, else zero.
    float GetFloat(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { _values.SetFloat(id, value); }
    void SetColor(PropertyId id, const Color& value) { _values.SetColor(id, value); }
    void SetVector(PropertyId id, const Vector4& value) { _values.SetVector(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { _values.SetTexture(id, std::move(texture)); }

    Color MainColor() const { return GetColor(MainColorId); }
    void SetMainColor(const Color& color) { SetColor(MainColorId, color); }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureId); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId, std::move(texture)); }

    /// A texture is read at uv * scale + offset. Shaders find both in the property named like it, with "Tiling" added.
    Vector2 TextureScale(PropertyId texture) const;
    Vector2 TextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    /// A keyword is defined for the GLSL preprocessor while it is on.
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool isOn);
    const std::vector<std::string>& Keywords() const { return _keywords; }

    /// The shader's queue, unless one was set.
    int Queue() const;
    void SetQueue(int queue) { _queue = queue; }

    const PropertyBlock& Values() const { return _values; }

private:
    std::optional<Vector4> FindVector(PropertyId id) const;
    Vector4 Tiling(PropertyId texture) const;

    std::string _name;
    std::shared_ptr<Shader> _shader;
    PropertyBlock _values;
    std::vector<std::string> _keywords;  ///< Sorted.
    std::optional<int> _queue;
};

}  // namespace switchback
