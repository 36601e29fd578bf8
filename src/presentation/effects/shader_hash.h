/*
 * Keeps the names of shader properties in one place, so that effects such as ToolFX write them
 * through a constant and a misspelt name fails to compile. The text of each has to match the
 * property's name in the shader exactly.
 */
#pragma once

#include "engine/render/property_block.h"

/// The shader properties that effects write.
namespace switchback::ShaderHash {

// GhostFX has a constant of its own for this same property, so a change of the name has to be made
// there too.
inline constexpr PropertyId Alpha = "_Alpha";
inline constexpr PropertyId AmbientIntensity = "_AmbientIntensity";
inline constexpr PropertyId AmbientColor = "_AmbientColor";
inline constexpr PropertyId EmissionColor = "_EmissionColor";
inline constexpr PropertyId EmissionMap = "_EmissionMap";
inline constexpr PropertyId Grayscale = "_Grayscale";
inline constexpr PropertyId Intensity = "_Intensity";
inline constexpr PropertyId MaskTex = "_MaskTex";
inline constexpr PropertyId MainTex = "_MainTex";
inline constexpr PropertyId Mode = "_Mode";
inline constexpr PropertyId OverlayColor = "_OverlayColor";
inline constexpr PropertyId Position = "_Position";
inline constexpr PropertyId Ramp = "_Ramp";
inline constexpr PropertyId Radius = "_Radius";
inline constexpr PropertyId RimColor = "_RimColor";
inline constexpr PropertyId RimFade = "_RimFade";
inline constexpr PropertyId Tint = "_Tint";
inline constexpr PropertyId TintColor = "_TintColor";
inline constexpr PropertyId DstBlend = "_DstBlend";
inline constexpr PropertyId SrcBlend = "_SrcBlend";
inline constexpr PropertyId ZWrite = "_ZWrite";

}  // namespace switchback::ShaderHash
