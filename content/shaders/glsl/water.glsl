// Water with drifting glints. The pattern is fixed in the world, so the surface may follow the camera unnoticed.

VARYING vec4 vPhases;
VARYING vec4 vLightAndFog;

#ifdef VERTEX
uniform vec4 _Flow;
uniform float _RippleSize;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    vec2 at = (world.xz - _Flow.xy * uTime) / _RippleSize;
    vPhases = vec4(dot(at, vec2(0.04, 0.61)), dot(at, vec2(0.13, -0.05)) + uTime * 0.05,
                   dot(at, vec2(-0.05, 0.37)) - uTime * 0.09, dot(at, vec2(0.037, 0.023)));
    vLightAndFog = vec4(max(uLightColor, uAmbientSky), FogAt(world));
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _DeepColor;
uniform vec4 _FoamColor;

void main() {
    // Smoothed triangle waves in 0..1: close to a sine, and cheaper.
    vec4 waves = abs(fract(vPhases) * 2.0 - 1.0);
    waves = waves * waves * (3.0 - 2.0 * waves);
    float swell = (waves.x + waves.y + waves.z) / 3.0;

    vec4 color = mix(_DeepColor, _Color, 0.6 * waves.w + 0.4 * swell);
    float foam = clamp((swell - 0.87) * 14.0, 0.0, 1.0);
#ifdef SCENE_DEPTH
    // Foam lines the shore, and what lies deep is lost from sight.
    float depth = DepthBehind();
    foam = max(foam, clamp((0.3 + 0.3 * swell - depth) * 12.0, 0.0, 1.0));
    color.a = mix(color.a * 0.75, 1.0, clamp(depth * 0.25, 0.0, 1.0));
#endif
    color = mix(color, vec4(_FoamColor.rgb, 1.0), foam * _FoamColor.a);
    color.rgb *= vLightAndFog.rgb;
    oColor = mix(color, vec4(uFogColor, 1.0), vLightAndFog.a);
}
#endif
