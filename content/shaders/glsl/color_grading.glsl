// Driven by the ColorGrading component. With its default values the picture stays as it is.

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform float _HueCos;
uniform float _HueSin;
uniform vec4 _HueVector;
uniform float _Contrast;
uniform float _Brightness;
uniform float _Saturation;
uniform float _CentralFactor;
uniform float _SideFactor;
uniform float _Blur;
uniform vec4 _VignetteColor;
uniform float _VignetteAmount;
uniform float _VignetteSoftness;

const vec3 GreyAxis = vec3(0.57735);
const float FullBlurTexels = 4.0;

vec3 SumAround(vec2 reach) {
    vec2 across = vec2(-reach.y, reach.x);
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    return texture(_MainTex, vUv + reach * texel).rgb + texture(_MainTex, vUv - reach * texel).rgb +
           texture(_MainTex, vUv + across * texel).rgb + texture(_MainTex, vUv - across * texel).rgb;
}

void main() {
    vec4 source = texture(_MainTex, vUv);
    vec3 color = source.rgb;
#ifdef SHARPEN
    color = color * _CentralFactor - SumAround(vec2(1.0, 0.0)) * _SideFactor;
#endif
#ifdef BLUR
    float reach = _Blur * FullBlurTexels;
    vec3 blurred = (color + SumAround(vec2(reach, 0.0)) + SumAround(vec2(reach * 0.4))) / 9.0;
    color = mix(color, blurred, texture(_MaskTex, vUv).r);
#endif
    color = color * _HueCos + cross(GreyAxis, color) * _HueSin + _HueVector.xyz * dot(GreyAxis, color);
    color = (color - 0.5) * _Contrast + _Brightness;
    color = mix(vec3(Luminance(color)), color, _Saturation) * _Color.rgb;
#ifdef VIGNETTE
    // The colour sets in at the distance _VignetteSoftness from the centre and is full at _VignetteAmount.
    float outwards = length(vUv - 0.5) * 1.41421;
    float cover = smoothstep(min(_VignetteSoftness, _VignetteAmount - 0.0001), _VignetteAmount, outwards);
    color = mix(color, _VignetteColor.rgb, cover * _VignetteColor.a);
#endif
    oColor = vec4(color, source.a);
}
#endif
