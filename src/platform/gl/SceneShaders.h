#pragma once
// The shaders of the 3D view, in the common subset of GLSL ES 3.00 and GLSL 3.30. Meshes are
// drawn as instances (InstanceBuffer's block is put in front of the vertex shaders); the lit
// fragment shader is built twice, with the sun's shadow map (SHADOWS 1) and without it.

namespace sp::scene_shaders {

// What depends only on the surface's facing (the sun, the sky's and the ground's light) is lit
// per vertex: meshes are low-poly with flat or gently smoothed faces. Per pixel remain the
// sun's shadow, the ground's patches, the darkening near the ground, fog, and point lights on
// the meshes they reach.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in float bone;
uniform mat4 viewProjection;
uniform mat4 bones[16];
uniform mat4 shadowMatrix;
uniform vec3 toSun;
uniform vec3 sunColour;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
out vec3 vWorld;
out vec3 vAmbient;  // the colour times the light of the sky and the ground
out vec3 vSun;      // the colour times the sun's light, where no shadow falls
out vec3 vShadow;
out vec2 vSurface;  // x: how upright (walls darken near the ground); y: 1 on the ground
flat out vec3 vNormal;
flat out vec4 vExtra;
flat out float vAlpha;
void main() {
  Instance it = instances[gl_InstanceID];
  mat4 b = bones[int(bone + 0.5)];
  vec4 world = it.model * (b * vec4(position, 1.0));
  // A placement is a turn times a scale along its own axes, so dividing by the squared scale
  // makes the normals what the inverse transpose would.
  mat3 m = mat3(it.model);
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vec3 n = normalize(m * ((mat3(b) * normal) / scale2));
  // Tinted vertices (alpha 1) take the material's colour.
  vec3 base = colour.rgb * mix(vec3(1.0), it.material.rgb, step(0.5, colour.a));
  float glow = it.extra.y;  // things that glow keep their own colour
  vAmbient = base * mix(mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5), vec3(1.0), glow);
  vSun = base * sunColour * (max(dot(n, toSun), 0.0) * (1.0 - glow));
  vSurface = vec2((1.0 - abs(n.y)) * (1.0 - glow), step(0.9, n.y) * step(abs(world.y), 0.05));
  vWorld = world.xyz;
  vNormal = n;
  vShadow = (shadowMatrix * vec4(world.xyz + n * 0.04, 1.0)).xyz;
  vExtra = it.extra;
  vAlpha = it.material.a;
  gl_Position = viewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vShadow;
in vec2 vSurface;
flat in vec3 vNormal;
flat in vec4 vExtra;
flat in float vAlpha;
uniform vec3 eye;
uniform vec3 fogColour;
uniform float fogScale;  // the squared fog density over ln 2
uniform sampler2D soil;
uniform vec4 points[POINTS];  // position, and 1 over the range (unused ones are black)
uniform vec3 pointColours[POINTS];
#if SHADOWS
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
#endif
layout(location = 0) out vec4 fragColour;

float Sunlit() {
#if SHADOWS
  vec3 s = vShadow;
  vec2 inside = step(vec2(0.0), s.xy) * step(s.xy, vec2(1.0));
  float z = s.z - 0.0015;
  float lit = texture(shadowMap, vec3(s.xy + vec2(-0.5, -0.5) * shadowTexel, z)) +
              texture(shadowMap, vec3(s.xy + vec2(0.5, 0.5) * shadowTexel, z));
  return mix(1.0, lit * 0.5, inside.x * inside.y * step(s.z, 1.0));
#else
  return 1.0;
#endif
}

void main() {
  vec3 toEye = vWorld - eye;
  float fog = 1.0 - exp2(-dot(toEye, toEye) * fogScale);
  // Walls and bodies darken where they meet the ground.
  float contact = mix(1.0, mix(0.55, 1.0, smoothstep(0.0, 0.7, vWorld.y)), vSurface.x);
  vec3 c = vAmbient * contact + vSun * Sunlit();
  // Only the point lights that reach the mesh.
  int lights = int(vExtra.x + 0.5);
  if (lights != 0) {
    vec3 base = vAmbient + vSun;  // about the colour, for the point lights
    for (int i = 0; i < POINTS; ++i) {
      if ((lights & (1 << i)) == 0) continue;
      vec3 d = points[i].xyz - vWorld;
      float d2 = dot(d, d);
      float inverse = inversesqrt(d2 + 1e-6);
      float k = clamp(1.0 - d2 * inverse * points[i].w, 0.0, 1.0);
      c += base * pointColours[i] * k * k * (0.35 + 0.65 * max(dot(vNormal, d) * inverse, 0.0));
    }
  }
  // Lighter and darker patches of soil on the ground, so that walking over a flat field shows.
  if (vSurface.y > 0.5) c *= texture(soil, vWorld.xz * (1.0 / 33.333)).r * 0.4 + 0.8;
  // Things that glow shine through the fog.
  fog *= mix(1.0, 0.35, vExtra.y);
  fragColour = vec4(mix(c, fogColour, fog), vAlpha);
}
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in float bone;
uniform mat4 viewProjection;
uniform mat4 bones[16];
void main() {
  mat4 model = instances[gl_InstanceID].model;
  gl_Position = viewProjection * (model * (bones[int(bone + 0.5)] * vec4(position, 1.0)));
}
)";

inline constexpr const char* kDepthFragment = R"(
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// One triangle over the whole viewport at the far plane, drawn after the solid meshes where
// none of them is; each pixel finds the direction it looks in.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 inverseViewProjection;
out vec4 vFar;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vFar = inverseViewProjection * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec4 vFar;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 toSun;
uniform vec3 sunColour;
uniform vec3 fogColour;
uniform float fogOn;
layout(location = 0) out vec4 fragColour;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - eye);
  float up = dir.y;
  vec3 c = mix(horizon, zenith, sqrt(clamp(up, 0.0, 1.0)));
  c = mix(c, horizon * 0.82, clamp(-up * 5.0, 0.0, 1.0));
  // The sun's disc and the glow around it.
  float sun = max(dot(dir, toSun), 0.0);
  float s4 = sun * sun;
  s4 *= s4;
  float glow = s4 * s4 * s4;
  float disc = smoothstep(0.9975, 0.9993, sun);
  c += sunColour * (disc * 1.6 + glow * 0.18);
  c = mix(c, fogColour, fogOn * mix(1.0, 0.55, clamp(up * 1.6, 0.0, 1.0)));
  fragColour = vec4(c, 1.0);
}
)";

}  // namespace sp::scene_shaders
