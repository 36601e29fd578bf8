/*
 * Keeps asset fields, which Fields exposes to a visitor, beside lookup structures that are derived
 * from them when the object awakes. The typed lookups are templates that convert the untyped
 * result of FindData. The plain getters return const references to the members, so a caller that
 * wants to keep a value beyond this object's life has to copy it. IsCurved can supply the flag
 * that GetShaderEquivalent expects along with a shader.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/scene/singleton.h"
#include "game/data/i_data.h"
#include "world/characters/character_emotes.h"

namespace switchback {

// Declarations are enough here because these types are held only through Ref and shared_ptr.
// CharacterEmotes is a member by value, so its header has to be included.
class AudioClip;
class GameLevelData;
class HikerData;
class ItemData;
class ItemObject;
class Material;
class PileableItemData;
class PoolableObject;
class PoolableParticleFX;
class Shader;
class Sprite;
class UIErrorPopup;
class UIPoolableImage;

/// Resolves data ids to level, item and hiker data, and holds the assets that many parts of the game share.
class GameResources : public Singleton<GameResources> {
public:
    using ShaderPointer = std::shared_ptr<Shader>;

    void Fields(FieldVisitor& field) override;
    bool UseDontDestroyOnLoad() const override { return true; }

    /// Empty for an empty id, for data of another type, and, with a line in the log, for an unknown id.
    template <class T>
    Ref<T> GetData(const std::string& id) const {
        // An empty result does not tell why it is empty; the return value of TryGetData shows
        // whether the id itself was found.
        return FindData(id).template As<T>();
    }
    /// True for any registered id, even when `data` stays empty because it is of another type.
    template <class T>
    bool TryGetData(const std::string& id, Ref<T>& data) const {
        // The untyped result is kept so that the return value can rest on it rather than on the
        // conversion. `data` is overwritten on failure as well, so a default that the caller put
        // there is lost.
        const Ref<IData> found = FindData(id);
        data = found.template As<T>();
        return found.IsAlive();
    }
    // Asks the table directly, without the log line that FindData writes for an unknown id.
    bool ContainsData(const std::string& id) const { return _dataTable.contains(id); }

    /// An id that is already taken is an `ArgumentError`.
    void RegisterData(IData& data);
    /// Registers the three lists afresh.
    void RefreshData();

    // The three lists are returned in their own order. Data that was registered by calling
    // RegisterData directly is in the id table but not in these.
    const std::vector<Ref<GameLevelData>>& GameLevelDatas() const { return _gameLevelDatas; }
    const std::vector<Ref<ItemData>>& ItemDatas() const { return _itemDatas; }
    const std::vector<Ref<HikerData>>& HikerDatas() const { return _hikerDatas; }
    /// The kinds of litter.
    const std::vector<Ref<PileableItemData>>& TrashItemDatas() const { return _trashItemDatas; }
    /// The pileable item named "TrashBag".
    const Ref<PileableItemData>& TrashBagPileableItemData() const { return _trashBagPileableItemData; }

    // Templates.
    const Ref<switchback::PoolableObject>& PoolableObject() const { return _poolableObject; }
    // The type needs its namespace because, inside this class, the plain name means the getter.
    const Ref<switchback::ItemObject>& ItemObject() const { return _itemObject; }
    const Ref<PoolableParticleFX>& BuildingFX() const { return _buildingFX; }
    const Ref<UIPoolableImage>& PoolableImage() const { return _poolableImage; }
    const Ref<UIErrorPopup>& UIErrorPopupTemplate() const { return _uiErrorPopupTemplate; }

    const switchback::CharacterEmotes& CharacterEmotes() const { return _characterEmotes; }
    const std::shared_ptr<AudioClip>& BuiltSFX() const { return _builtSFX; }
    const std::shared_ptr<AudioClip>& UncoverBuildingSFX() const { return _uncoverBuildingSFX; }

    const std::shared_ptr<Sprite>& AdIcon() const { return _adIcon; }
    const std::shared_ptr<Sprite>& CoinSprite() const { return _coinSprite; }
    const std::shared_ptr<Sprite>& GemSprite() const { return _gemSprite; }
    const std::shared_ptr<Sprite>& ExpSprite() const { return _expSprite; }

    const std::shared_ptr<Material>& UIGrayscaleMaterial() const { return _uiGrayscaleMaterial; }
    const std::shared_ptr<Material>& UIColorMaterial() const { return _uiColorMaterial; }
    const std::shared_ptr<Material>& FadeMaterial() const { return _fadeMaterial; }
    const std::shared_ptr<Material>& LavaMaterial() const { return _lavaMaterial; }
    const std::shared_ptr<Material>& GroundBiome0502Material() const { return _groundBiome0502Material; }
    const std::shared_ptr<Material>& GhostMaterial() const { return _ghostMaterial; }

    // The curved shaders follow the world bend.
    const ShaderPointer& GemShader() const { return _gemShader; }
    const ShaderPointer& CurvedGemShader() const { return _curvedGemShader; }
    const ShaderPointer& ToonShader() const { return _toonShader; }
    const ShaderPointer& CurvedToonShader() const { return _curvedToonShader; }
    const ShaderPointer& CustomAmbientToonShader() const { return _customAmbientToonShader; }
    const ShaderPointer& AlphaToonShader() const { return _alphaToonShader; }
    const ShaderPointer& CurvedAlphaToonShader() const { return _curvedAlphaToonShader; }
    const ShaderPointer& CustomAmbientAlphaToonShader() const { return _customAmbientAlphaToonShader; }
    const ShaderPointer& ToonLayerShader() const { return _toonLayerShader; }
    const ShaderPointer& CurvedToonLayerShader() const { return _curvedToonLayerShader; }
    const ShaderPointer& CustomAmbientToonLayerShader() const { return _customAmbientToonLayerShader; }
    const ShaderPointer& MobileDiffuseShader() const { return _mobileDiffuseShader; }
    const ShaderPointer& CurvedMobileDiffuseShader() const { return _curvedMobileDiffuseShader; }
    // The curved twin has no getter of its own. GetShaderEquivalent reaches it when given this
    // shader with the flag false, and the curved standard shader is reached from the standard one
    // in the same way.
    const ShaderPointer& DiffuseAdvanced() const { return _diffuseAdvancedShader; }

    /// The variant of the same family: text, sprites and particles, or surfaces.
    const ShaderPointer& GetCrossSectionShader(const Shader& replacedShader) const;
    // Knows one family more than the cross-section variants: additive shaders, tested after text
    // and before sprites and particles.
    const ShaderPointer& GetOverlayShader(const Shader& replacedShader) const;
    /// The plain twin of a curved shader or the curved twin of a plain one; without a twin, the standard shader.
    const ShaderPointer& GetShaderEquivalent(const ShaderPointer& shaderToReplace, bool shaderToReplaceIsCurved) const;
    // Compares pointers, so another Shader object with the same name does not count as curved.
    bool IsCurved(const ShaderPointer& shader) const;

protected:
    // Until this has run, the shader lists are empty: IsCurved is false for any shader, and
    // GetShaderEquivalent returns the standard one.
    void OnAwake() override;

private:
    // The lookup that both templates share. As it is no template, the logging stays out of this
    // header.
    Ref<IData> FindData(const std::string& id) const;
    // Takes the Ref rather than an IData, because it has to convert the item to its pileable type
    // and keep the result.
    void RegisterItem(const Ref<ItemData>& item);
    // Copies the shader pointers, so a shader field that changes later does not show in the lists
    // until this runs again.
    void ListShaders();

    // The sources of the id table. RefreshData dereferences each entry of the three lists, so none
    // may be empty.
    std::vector<Ref<GameLevelData>> _gameLevelDatas;
    std::vector<Ref<ItemData>> _itemDatas;
    std::vector<Ref<HikerData>> _hikerDatas;
    Ref<switchback::PoolableObject> _poolableObject;
    Ref<switchback::ItemObject> _itemObject;
    std::shared_ptr<AudioClip> _builtSFX;
    std::shared_ptr<AudioClip> _uncoverBuildingSFX;
    Ref<PoolableParticleFX> _buildingFX;
    Ref<UIPoolableImage> _poolableImage;
    std::shared_ptr<Sprite> _adIcon;
    std::shared_ptr<Sprite> _coinSprite;
    std::shared_ptr<Sprite> _gemSprite;
    std::shared_ptr<Sprite> _expSprite;
    ShaderPointer _gemShader;
    ShaderPointer _curvedGemShader;
    ShaderPointer _toonShader;
    ShaderPointer _curvedToonShader;
    // The custom ambient shaders are in neither shader list, so they count as not curved and have
    // the standard shader as their equivalent.
    ShaderPointer _customAmbientToonShader;
    ShaderPointer _alphaToonShader;
    ShaderPointer _curvedAlphaToonShader;
    ShaderPointer _customAmbientAlphaToonShader;
    ShaderPointer _toonLayerShader;
    ShaderPointer _curvedToonLayerShader;
    ShaderPointer _customAmbientToonLayerShader;
    ShaderPointer _diffuseAdvancedShader;
    ShaderPointer _curvedDiffuseAdvancedShader;
    ShaderPointer _mobileDiffuseShader;
    ShaderPointer _curvedMobileDiffuseShader;
    // Doubles as the fallback of GetShaderEquivalent, so it should be set even if no model uses it
    // directly.
    ShaderPointer _standardShader;
    ShaderPointer _curvedStandardShader;
    // The diffuse variant, here and among the overlays, is what a shader gets when its name
    // matches none of the tested words.
    ShaderPointer _diffuseCrossSectionShader;
    ShaderPointer _textCrossSectionShader;
    ShaderPointer _spriteCrossSectionShader;
    ShaderPointer _diffuseOverlayShader;
    ShaderPointer _textOverlayShader;
    ShaderPointer _spriteOverlayShader;
    ShaderPointer _particlesAdditiveOverlayShader;
    std::shared_ptr<Material> _uiGrayscaleMaterial;
    std::shared_ptr<Material> _uiColorMaterial;
    std::shared_ptr<Material> _fadeMaterial;
    std::shared_ptr<Material> _lavaMaterial;
    std::shared_ptr<Material> _groundBiome0502Material;
    std::shared_ptr<Material> _ghostMaterial;
    Ref<UIErrorPopup> _uiErrorPopupTemplate;
    switchback::CharacterEmotes _characterEmotes;

    // Keyed by the id that the data reported when it was registered; an id that changes afterwards
    // is still found only under its old value.
    std::map<std::string, Ref<IData>> _dataTable;
    std::vector<ShaderPointer> _shaderNormalCurvedList;  ///< Each plain shader, then its curved twin.
    // What IsCurved searches. It is a list of its own because it also holds a curved shader that
    // has no place among the pairs.
    std::vector<ShaderPointer> _curvedShadersList;
    // Rebuilt by RefreshData in the order of `_itemDatas`, from the pileable items whose type is
    // Trash, whatever they are called.
    std::vector<Ref<PileableItemData>> _trashItemDatas;
    // Chosen by the item's name and not by its type; empty until a matching item has been
    // registered.
    Ref<PileableItemData> _trashBagPileableItemData;
};

}  // namespace switchback
