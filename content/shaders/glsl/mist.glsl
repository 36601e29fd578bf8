// Low cloud. It thins out towards _Radius from its object's axis, so that its edge never shows, and below the height
// _Thinning.y, down to nothing at _Thinning.x, so that the troughs of a rolling sheet open up between its crests.

VARYING vec4 vColor;
VARYING vec2 vOutwards;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _TroughColor;
uniform float _Radius;
uniform vec4 _Thinning;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    vec3 color = mix(_TroughColor.rgb, _Color.rgb, smoothstep(0.2, 0.7, aPosition.y));
    float thickness = smoothstep(_Thinning.x, _Thinning.y, aPosition.y);
    vColor = vec4(mix(color, uFogColor, FogAt(world)), _Color.a * thickness);
    vOutwards = aPosition.xz / _Radius;
}
#endif

#ifdef FRAGMENT
uniform float _ContactSoftness;

void main() {
    oColor = vColor;
    oColor.a *= 1.0 - smoothstep(0.4, 1.0, dot(vOutwards, vOutwards));
#ifdef SCENE_DEPTH
    oColor.a *= clamp(DepthBehind() / _ContactSoftness, 0.0, 1.0);
#endif
}
#endif
