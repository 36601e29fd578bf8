// Shows the part of _BlurTex that lies at this place of the screen, blurred by _Intensity.

VARYING vec3 vScreen;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vScreen = gl_Position.xyw;
    vColor = aColor;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _BlurTex;
uniform float _Intensity;

void main() {
    vec2 uv = vScreen.xy / vScreen.z * 0.5 + 0.5;
    vec2 reach = 0.9 * _Intensity / vec2(textureSize(_BlurTex, 0));
    vec3 sum = texture(_BlurTex, uv + reach).rgb + texture(_BlurTex, uv - reach).rgb +
               texture(_BlurTex, uv + vec2(reach.x, -reach.y)).rgb + texture(_BlurTex, uv - vec2(reach.x, -reach.y)).rgb;
    oColor = vec4(sum * 0.25, 1.0) * vColor;
}
#endif
