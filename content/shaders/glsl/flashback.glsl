// An old photograph: brown tones and dark corners.

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _SepiaIntensity;
uniform float _Vignette1Intensity;

void main() {
    oColor = texture(_MainTex, vUv);
    oColor.rgb = mix(oColor.rgb, Luminance(oColor.rgb) * vec3(1.15, 0.96, 0.72), _SepiaIntensity);
    oColor.rgb *= 1.0 - 0.8 * _Vignette1Intensity * smoothstep(0.3, 0.75, length(vUv - 0.5));
}
#endif
