// Put in front of every shader. A shader file holds both stages; VERTEX or FRAGMENT says which one is being compiled.
// Uniforms that start with an underscore are properties; those that start with "u" come from the renderer.
// The renderer defines BEND for a shader that bends, TEXTURED when there is a _MainTex, SHADOWS when a shadow map
// falls on what is drawn, and SCENE_DEPTH when the camera keeps the depth of the opaque world in uSceneDepth.

precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

// Mirrors ViewUniforms in src/engine/render/gl/painter.h.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uShadowMatrix;
    vec3 uEye;
    float uTime;
    vec3 uToLight;
    float uShadowStrength;
    vec3 uLightColor;
    float uShadowTexel;
    vec3 uAmbientSky;
    float uFogStart;
    vec3 uAmbientEquator;
    float uFogPerUnit;
    vec3 uAmbientGround;
    float uNear;
    vec3 uFogColor;
    float uFar;
    vec2 uBendPivot;
    vec2 uBendDirection;
};

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToWorld;
uniform mat3 uNormalToWorld;
uniform float uBend;

vec3 WorldPosition() {
    return (uToWorld * vec4(aPosition, 1.0)).xyz;
}

// Of unit length, or zero on an object that is scaled to nothing.
vec3 WorldNormal() {
    vec3 normal = uNormalToWorld * aNormal;
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

// Only the picture bends: light, shadows and fog work on the straight world. Mirrors Bend::Drop.
vec4 ToClip(vec3 world) {
#ifdef BEND
    float ahead = max(dot(world.xz - uBendPivot, uBendDirection), 0.0);
    world.y -= uBend * ahead * ahead;
#endif
    return uViewProjection * vec4(world, 1.0);
}

float FogAt(vec3 world) {
    return clamp((distance(world, uEye) - uFogStart) * uFogPerUnit, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
#define VARYING in

out vec4 oColor;

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

#ifdef SCENE_DEPTH
uniform sampler2D uSceneDepth;

float EyeDepth(float depth) {
    return uNear * uFar / (uFar - depth * (uFar - uNear));
}

// How far behind this pixel the opaque world lies.
float DepthBehind() {
    return EyeDepth(texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r) - EyeDepth(gl_FragCoord.z);
}
#endif

#ifdef CROSS_SECTION
uniform float _SectionAltitude;
uniform float _Invert;

// Keeps what lies below the section, or above it when inverted, and gives the distance to the cut.
float CutAt(float altitude) {
    float kept = (_SectionAltitude - altitude) * (_Invert > 0.5 ? -1.0 : 1.0);
    if (kept < 0.0) {
        discard;
    }
    return kept;
}
#endif
#endif

// A pass over a camera's picture needs only its fragment stage.
#ifdef SCREEN_PASS
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
    vUv = aUv;
}
#endif
#endif
