// Every lit surface. In full light it shows its own colour times the light's; in the shade, times the ambient colour.
// All that can be is worked out for each vertex, since pixels are dear without a graphics card.

VARYING vec4 vShade;
VARYING vec4 vDirect;  // What the light adds; w is how squarely it falls.
#ifdef TEXTURED
VARYING vec2 vUv;
VARYING vec3 vAdded;
#endif
#ifdef SHADOWS
VARYING vec3 vShadow;
#endif
#ifdef CROSS_SECTION
VARYING float vAltitude;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexTiling;
uniform vec4 _EmissionColor;
uniform vec4 _OverlayColor;
uniform vec4 _AmbientColor;
uniform float _AmbientIntensity;
uniform float _Alpha;
uniform vec4 _RimColor;
uniform vec4 _LayerColor;
uniform float _Gloss;

// _AmbientColor replaces the light around by its alpha, and so not at all while it is unset.
vec3 AmbientFor(vec3 normal) {
#ifdef CUSTOM_AMBIENT
    vec3 around = vec3(0.75);  // An even studio grey.
#else
    vec3 around = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
#endif
    return mix(around, _AmbientColor.rgb, _AmbientColor.a);
}

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = ToClip(world);

    vec4 albedo = aColor * _Color;
#ifdef LAYER
    albedo.rgb = mix(albedo.rgb, _LayerColor.rgb, _LayerColor.a * smoothstep(0.5, 0.8, normal.y));
#endif

    vec3 added = _EmissionColor.rgb;
#if defined(RIM) || defined(GLOSS)
    vec3 toEye = normalize(uEye - world);
#endif
#ifdef RIM
    float rim = 1.0 - abs(dot(normal, toEye));
    added += _RimColor.rgb * (_RimColor.a * rim * rim);
#endif
#ifdef GLOSS
    added += uLightColor * (_Gloss * pow(max(dot(reflect(-uToLight, normal), toEye), 0.0), 8.0));
#endif

    // The overlay colour and then the fog cover the surface.
    float overlay = clamp(_OverlayColor.a, 0.0, 1.0);
#ifdef CUSTOM_AMBIENT
    float fog = 0.0;
#else
    float fog = FogAt(world);
#endif
    added = mix(mix(added, _OverlayColor.rgb, overlay), uFogColor, fog);
    albedo.rgb *= (1.0 - overlay) * (1.0 - fog);

    vec3 ambient = AmbientFor(normal) * _AmbientIntensity;
    vShade = vec4(albedo.rgb * ambient, albedo.a * _Alpha);
    vDirect = vec4(albedo.rgb * max(uLightColor - ambient, 0.0), dot(normal, uToLight));
#ifdef TEXTURED
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    vAdded = added;
#else
    vShade.rgb += added;
#endif
#ifdef SHADOWS
    // Looking the shadow up a little off the surface keeps it from shading itself.
    vShadow = (uShadowMatrix * vec4(world + normal * uShadowTexel * 1.5, 1.0)).xyz;
#endif
#ifdef CROSS_SECTION
    vAltitude = world.y;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 _SectionColor;

void main() {
#ifdef TOON
    // A quick step out of the shade, then a slow rise that keeps lit facets apart.
    float light = clamp(vDirect.w * 6.0, 0.0, 1.0) * (0.45 + 0.65 * vDirect.w);
#else
    float light = max(vDirect.w, 0.0);
#endif
#ifdef SHADOWS
    light *= 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vShadow));
#endif
    oColor = vec4(vShade.rgb + vDirect.rgb * light, vShade.a);
#ifdef TEXTURED
    oColor = oColor * texture(_MainTex, vUv) + vec4(vAdded, 0.0);
#endif
#ifdef CROSS_SECTION
    if (CutAt(vAltitude) < 0.12 || !gl_FrontFacing) {
        oColor.rgb = _SectionColor.rgb;
    }
#endif
#ifdef ALPHA
    // What cannot be seen must not hide anything by its depth either.
    if (oColor.a < 0.004) {
        discard;
    }
#else
    oColor.a = 1.0;
#endif
}
#endif
