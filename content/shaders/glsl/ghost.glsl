// A see-through shell that thickens towards its outline.

VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _Alpha;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    float rim = 1.0 - abs(dot(normal, normalize(uEye - world)));
    gl_Position = ToClip(world);
    vColor = vec4(mix(_Color.rgb, _RimColor.rgb, rim), _Alpha * mix(0.7, 1.0, rim));
}
#endif

#ifdef FRAGMENT
void main() {
    oColor = vColor;
}
#endif
