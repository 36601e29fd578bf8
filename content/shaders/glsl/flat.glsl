// Everything that light does not touch: widgets, text, sprites, lines and particles.

VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef FOG
VARYING float vFog;
#endif
#ifdef CROSS_SECTION
VARYING float vAltitude;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform float _Alpha;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    vColor = aColor * _Color;
    vColor.a *= _Alpha;
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
#ifdef FOG
    vFog = FogAt(world);
#endif
#ifdef CROSS_SECTION
    vAltitude = world.y;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Grayscale;
uniform float _Softness;

void main() {
#ifdef CROSS_SECTION
    CutAt(vAltitude);
#endif
    oColor = vColor;
#if defined(TEXTURED) && defined(SILHOUETTE)
    oColor.a *= texture(_MainTex, vUv).a;
#elif defined(TEXTURED)
    oColor *= texture(_MainTex, vUv);
#elif defined(DISC)
    oColor.a *= clamp((1.0 - length(vUv * 2.0 - 1.0)) / max(_Softness, 0.01), 0.0, 1.0);
#endif
#ifdef GRAYSCALE
    oColor.rgb = mix(oColor.rgb, vec3(Luminance(oColor.rgb)), _Grayscale);
#endif
#ifdef FOG
    oColor.rgb = mix(oColor.rgb, uFogColor, vFog);
#endif
}
#endif
