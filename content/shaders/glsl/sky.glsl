// A dome seen from inside, always behind everything else: haze below, blue above, and a band of clouds.

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = normalize(aPosition);
    gl_Position = ToClip(WorldPosition());
    gl_Position.z = gl_Position.w * 0.99999;
}
#endif

#ifdef FRAGMENT
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
uniform vec4 _CloudColor;
uniform float _HorizonHeight;

void main() {
    float height = vDirection.y - _HorizonHeight;
    vec3 color = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(0.0, 0.45, height));

    float along = vDirection.x + uTime * 0.004;
    float top = 0.09 + 0.025 * abs(sin(along * 13.0)) + 0.014 * abs(sin(along * 31.0 + 1.0));
    float cloud = clamp((top - height) * 250.0, 0.0, 1.0) * smoothstep(0.0, 0.12, height);
    oColor = vec4(mix(color, _CloudColor.rgb, cloud * _CloudColor.a), 1.0);
}
#endif
