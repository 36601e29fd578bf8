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
    vPhases = vec4(dot(at, vec2(0.13, 0.43)), dot(at, vec2(0.19, -0.11)) + uTime * 0.05,
                   dot(at, vec2(-0.09, 0.31)) - uTime * 0.09, dot(at, vec2(0.037, 0.023)));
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
    float foam = clamp((swell - 0.84) * 30.0, 0.0, 1.0);
#ifdef SCENE_DEPTH
    foam = max(foam, clamp((0.3 + 0.3 * swell - DepthBehind()) * 12.0, 0.0, 1.0));
#endif
    color.rgb = mix(color.rgb, _FoamColor.rgb, foam * _FoamColor.a) * vLightAndFog.rgb;
    oColor = mix(color, vec4(uFogColor, 1.0), vLightAndFog.a);
}
#endif
