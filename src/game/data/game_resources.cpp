/*
 * Builds the id table and the shader lists when the object awakes, and answers lookups from them
 * afterwards. RefreshData passes levels, items and hikers through RegisterData, which refuses a
 * duplicate id; items go by way of RegisterItem, which also picks out the trash kinds. FindData
 * serves the typed lookups of the header. Shaders are replaced in two ways: cross-section and
 * overlay variants are chosen by words in the shader's name, while plain and curved twins are
 * found by their position in a paired list that ListShaders has to fill first.
 */
#include "game/data/game_resources.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/pooling/pool.h"
#include "game/data/hiker_data.h"
#include "game/levels/game_level_data.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "ui/display/ui_poolable_image.h"
#include "ui/popups/ui_error_popup.h"

#include "world/items/item_data.h"
#include "world/items/item_object.h"
#include "world/items/poolable_object.h"

namespace switchback {
namespace {

constexpr int PreloadedImageCount = 30;

// A case-sensitive substring search. One name can hold several of the words, as
// "Particles/Additive" does, so the order in which the callers test them decides the result.
bool NameContains(const Shader& shader, std::string_view word) {
    return shader.Name().find(word) != std::string::npos;
}

bool DrawsText(const Shader& shader) {
    return NameContains(shader, "Text");
}

bool DrawsSprites(const Shader& shader) {
    return NameContains(shader, "Sprite") || NameContains(shader, "Particles");
}

}  // namespace

// The id table, the trash entries and the shader lists are not passed to the visitor, because
// OnAwake derives them from the fields that are.
void GameResources::Fields(FieldVisitor& field) {
    Singleton::Fields(field);
    field("_gameLevelDatas", _gameLevelDatas);
    field("_itemDatas", _itemDatas);
    field("_hikerDatas", _hikerDatas);
    field("_poolableObject", _poolableObject);
    field("_itemObject", _itemObject);
    field("_builtSFX", _builtSFX);
    field("_uncoverBuildingSFX", _uncoverBuildingSFX);
    field("_buildingFX", _buildingFX);
    field("_poolableImage", _poolableImage);
    field("_adIcon", _adIcon);
    field("_coinSprite", _coinSprite);
    field("_gemSprite", _gemSprite);
    field("_expSprite", _expSprite);
    field("_gemShader", _gemShader);
    field("_curvedGemShader", _curvedGemShader);
    field("_toonShader", _toonShader);
    field("_curvedToonShader", _curvedToonShader);
    field("_customAmbientToonShader", _customAmbientToonShader);
    field("_alphaToonShader", _alphaToonShader);
    field("_curvedAlphaToonShader", _curvedAlphaToonShader);
    field("_customAmbientAlphaToonShader", _customAmbientAlphaToonShader);
    field("_toonLayerShader", _toonLayerShader);
    field("_curvedToonLayerShader", _curvedToonLayerShader);
    field("_customAmbientToonLayerShader", _customAmbientToonLayerShader);
    field("_diffuseAdvancedShader", _diffuseAdvancedShader);
    field("_curvedDiffuseAdvancedShader", _curvedDiffuseAdvancedShader);
    field("_mobileDiffuseShader", _mobileDiffuseShader);
    field("_curvedMobileDiffuseShader", _curvedMobileDiffuseShader);
    field("_standardShader", _standardShader);
    field("_curvedStandardShader", _curvedStandardShader);
    field("_diffuseCrossSectionShader", _diffuseCrossSectionShader);
    field("_textCrossSectionShader", _textCrossSectionShader);
    field("_spriteCrossSectionShader", _spriteCrossSectionShader);
    field("_diffuseOverlayShader", _diffuseOverlayShader);
    field("_textOverlayShader", _textOverlayShader);
    field("_spriteOverlayShader", _spriteOverlayShader);
    field("_particlesAdditiveOverlayShader", _particlesAdditiveOverlayShader);
    field("_uiGrayscaleMaterial", _uiGrayscaleMaterial);
    field("_uiColorMaterial", _uiColorMaterial);
    field("_fadeMaterial", _fadeMaterial);
    field("_lavaMaterial", _lavaMaterial);
    field("_groundBiome0502Material", _groundBiome0502Material);
    field("_ghostMaterial", _ghostMaterial);
    field("_uiErrorPopupTemplate", _uiErrorPopupTemplate);
    field("_characterEmotes", _characterEmotes);
}

// A duplicate id makes RefreshData throw, and then neither the preloading nor the shader lists
// happen.
void GameResources::OnAwake() {
    RefreshData();
    // The image template is optional; without one, nothing is preloaded.
    if (_poolableImage) {
        Pool::Instance().Preload(_poolableImage, PreloadedImageCount, /*forceActivate=*/true);
    }
    ListShaders();
}

void GameResources::RefreshData() {
    // Clearing first lets the same assets register again without tripping the duplicate check. It
    // also drops entries that were added by calling RegisterData directly.
    _dataTable.clear();
    _trashItemDatas.clear();
    for (const Ref<GameLevelData>& level : _gameLevelDatas) {
        RegisterData(*level);
    }
    for (const Ref<ItemData>& item : _itemDatas) {
        RegisterItem(item);
    }
    for (const Ref<HikerData>& hiker : _hikerDatas) {
        RegisterData(*hiker);
    }
}

void GameResources::RegisterData(IData& data) {
    // OnRegister runs before the id is read, so an id that depends on it is already settled. It
    // has also run for data that is then refused as a duplicate.
    data.OnRegister();
    // `emplace` leaves an existing entry untouched and reports false, so the first holder of an id
    // keeps it when the error is thrown.
    if (!_dataTable.emplace(data.Id(), data).second) {
        throw ArgumentError("The data id '" + data.Id() + "' is registered twice.");
    }
}

void GameResources::RegisterItem(const Ref<ItemData>& item) {
    // Registering comes first, so an item with a duplicate id throws here and never reaches the
    // trash list.
    RegisterData(*item);
    const Ref<PileableItemData> pileable = item.As<PileableItemData>();
    if (!pileable) {
        return;
    }
    if (pileable->Name() == "TrashBag" || pileable->Name() == "TrashBagPileable") {
        _trashBagPileableItemData = pileable;
    }
    // Separate from the name test above: an item that matched there is listed here too if its type
    // is Trash.
    if (pileable->PileableType() == PileableItemData::PileableItemType::Trash) {
        _trashItemDatas.push_back(pileable);
    }
}

Ref<IData> GameResources::FindData(const std::string& id) const {
    // An empty id counts as "no reference" and is answered without a line in the log.
    if (id.empty()) {
        return {};
    }
    const auto found = _dataTable.find(id);
    if (found == _dataTable.end()) {
        DebugUtils::Log("<color=orange>Data '" + id + "' not found.</color>", "GameResources");
        return {};
    }
    return found->second;
}

void GameResources::ListShaders() {
    // The order matters: a plain shader sits at an even index with its curved twin right behind
    // it, such as the standard pair at 6 and 7. GetShaderEquivalent steps one place from the
    // shader it finds, so a new family has to be added as a whole pair.
    _shaderNormalCurvedList = {_gemShader,
                               _curvedGemShader,
                               _toonShader,
                               _curvedToonShader,
                               _alphaToonShader,
                               _curvedAlphaToonShader,
                               _standardShader,
                               _curvedStandardShader,
                               _diffuseAdvancedShader,
                               _curvedDiffuseAdvancedShader,
                               _mobileDiffuseShader,
                               _curvedMobileDiffuseShader};
    // The curved toon layer shader is listed here but has no pair above, so IsCurved is true for
    // it while GetShaderEquivalent answers with the standard shader.
    _curvedShadersList = {_curvedGemShader,
                          _curvedToonShader,
                          _curvedAlphaToonShader,
                          _curvedStandardShader,
                          _curvedDiffuseAdvancedShader,
                          _curvedMobileDiffuseShader,
                          _curvedToonLayerShader};
}

const GameResources::ShaderPointer& GameResources::GetCrossSectionShader(const Shader& replacedShader) const {
    if (DrawsText(replacedShader)) {
        return _textCrossSectionShader;
    }
    return DrawsSprites(replacedShader) ? _spriteCrossSectionShader : _diffuseCrossSectionShader;
}

const GameResources::ShaderPointer& GameResources::GetOverlayShader(const Shader& replacedShader) const {
    if (DrawsText(replacedShader)) {
        return _textOverlayShader;
    }
    // Has to precede the sprite test: "Particles/Additive" also contains "Particles" and would
    // otherwise get the sprite overlay.
    if (NameContains(replacedShader, "Additive")) {
        return _particlesAdditiveOverlayShader;
    }
    return DrawsSprites(replacedShader) ? _spriteOverlayShader : _diffuseOverlayShader;
}

const GameResources::ShaderPointer& GameResources::GetShaderEquivalent(const ShaderPointer& shaderToReplace,
                                                                       bool shaderToReplaceIsCurved) const {
    const auto& list = _shaderNormalCurvedList;
    const auto found = std::find(list.begin(), list.end(), shaderToReplace);
    // The toon shader is at 2, so its twin is at 2 + 1 = 3; from the curved one at 3 the step is
    // back to 2. The flag has to match the shader: the toon shader passed as curved would give 1,
    // the curved gem shader.
    const std::ptrdiff_t twin = found - list.begin() + (shaderToReplaceIsCurved ? -1 : 1);
    // Covers a shader that is not listed, and a step off either end: index 0 passed as curved
    // gives -1, and index 11 passed as plain gives 12, the size of the list.
    const bool hasTwin = found != list.end() && twin >= 0 && twin < std::ssize(list);
    return hasTwin ? list[static_cast<std::size_t>(twin)] : _standardShader;
}

bool GameResources::IsCurved(const ShaderPointer& shader) const {
    return std::find(_curvedShadersList.begin(), _curvedShadersList.end(), shader) != _curvedShadersList.end();
}

}  // namespace switchback
