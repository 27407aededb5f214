#include "platform/gl/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/gl/Rgba.h"
#include "platform/gl/Viewport.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPreview.h"

namespace sp {
namespace {

// What a mesh renderer naming no model of assets/ shows.
constexpr const char* kFallbackMesh = "Cube";

constexpr int kMaxPointLights = 4;
// The light haze over distance when the scene has no fog of its own.
constexpr float kHazeDensity = 0.0045f;

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in float bone;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform mat4 bones[16];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
void main() {
  mat4 b = bones[int(bone + 0.5)];
  vec4 world = model * (b * vec4(position, 1.0));
  vWorld = world.xyz;
  vNormal = normalMatrix * (mat3(b) * normal);
  vColour = colour;
  gl_Position = viewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
uniform vec4 material;
uniform float emissive;
uniform vec3 toSun;
uniform vec3 sunColour;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec3 eye;
uniform vec3 fogColour;
uniform float fogDensity;
uniform float shadowsOn;
uniform mat4 shadowMatrix;
uniform sampler2DShadow shadowMap;
uniform int pointCount;
uniform vec4 points[4];       // position and range
uniform vec3 pointColours[4];
layout(location = 0) out vec4 fragColour;

float Sunlit(vec3 n) {
  if (shadowsOn < 0.5) return 1.0;
  vec4 s = shadowMatrix * vec4(vWorld + n * 0.04, 1.0);
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float texel = 1.0 / 2048.0;
  float bias = 0.0015;
  float lit = 0.0;
  lit += texture(shadowMap, vec3(s.xy + vec2(-0.7, -0.7) * texel, s.z - bias));
  lit += texture(shadowMap, vec3(s.xy + vec2(0.7, -0.7) * texel, s.z - bias));
  lit += texture(shadowMap, vec3(s.xy + vec2(-0.7, 0.7) * texel, s.z - bias));
  lit += texture(shadowMap, vec3(s.xy + vec2(0.7, 0.7) * texel, s.z - bias));
  return lit * 0.25;
}

float Hash(vec2 p) {
  return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x),
             mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// Lighter and darker patches of soil, so that walking over a flat field shows.
float Soil(vec2 p) {
  return 0.9 + 0.13 * Noise(p * 0.3) + 0.07 * Noise(p * 1.9);
}

void main() {
  vec3 base = vColour.a > 0.5 ? vColour.rgb * material.rgb : vColour.rgb;
  vec3 c;
  float fog = 1.0 - exp(-pow(fogDensity * length(vWorld - eye), 2.0));
  if (emissive > 0.5) {
    c = base;
    fog *= 0.35;  // things that glow shine through the fog
  } else {
    vec3 n = normalize(vNormal);
    if (n.y > 0.9 && abs(vWorld.y) < 0.05) base *= Soil(vWorld.xz);
    float sun = max(dot(n, toSun), 0.0);
    if (sun > 0.0) sun *= Sunlit(n);
    vec3 ambient = mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5);
    // Walls and bodies darken where they meet the ground.
    float contact = mix(0.55, 1.0, smoothstep(0.0, 0.7, vWorld.y));
    ambient *= mix(1.0, contact, 1.0 - abs(n.y));
    vec3 light = ambient + sunColour * sun;
    for (int i = 0; i < 4; ++i) {
      if (i >= pointCount) break;
      vec3 d = points[i].xyz - vWorld;
      float k = clamp(1.0 - length(d) / points[i].w, 0.0, 1.0);
      light += pointColours[i] * k * k * (0.35 + 0.65 * max(dot(n, normalize(d)), 0.0));
    }
    c = base * light;
  }
  fragColour = vec4(mix(c, fogColour, fog), material.a);
}
)";

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in float bone;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat4 bones[16];
void main() {
  gl_Position = viewProjection * (model * (bones[int(bone + 0.5)] * vec4(position, 1.0)));
}
)";

constexpr const char* kDepthFragment = R"(
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// One triangle over the whole viewport; each pixel finds the direction it looks in.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 toSun;
uniform vec3 sunColour;
uniform vec3 fogColour;
uniform float fogOn;
layout(location = 0) out vec4 fragColour;
void main() {
  vec4 far = inverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - eye);
  float up = dir.y;
  vec3 c = mix(horizon, zenith, pow(clamp(up, 0.0, 1.0), 0.55));
  c = mix(c, horizon * 0.82, clamp(-up * 5.0, 0.0, 1.0));
  float sun = max(dot(dir, toSun), 0.0);
  c += sunColour * (pow(sun, 900.0) * 1.6 + pow(sun, 12.0) * 0.18);
  if (fogOn > 0.5) c = mix(c, fogColour, mix(1.0, 0.55, clamp(up * 1.6, 0.0, 1.0)));
  fragColour = vec4(c, 1.0);
}
)";

glm::vec3 V(const Vec3& v) {
  return {v.x, v.y, v.z};
}

// The object's placement in the world: rotation and scale in the columns, position last.
glm::mat4 WorldOf(const SceneObject& o) {
  const Vec3 origin = o.Position();
  const Vec3 x = o.TransformPoint({1, 0, 0}) - origin;
  const Vec3 y = o.TransformPoint({0, 1, 0}) - origin;
  const Vec3 z = o.TransformPoint({0, 0, 1}) - origin;
  return glm::mat4(glm::vec4(V(x), 0), glm::vec4(V(y), 0), glm::vec4(V(z), 0),
                   glm::vec4(V(origin), 1));
}

// A camera at `eye` with these axes: right shows to the right, up shows up, and forward looks
// into the screen.
glm::mat4 ViewOf(const glm::vec3& eye, const glm::vec3& right, const glm::vec3& up,
                 const glm::vec3& forward) {
  glm::mat4 view(1);
  for (int i = 0; i < 3; ++i) {
    view[i][0] = right[i];
    view[i][1] = up[i];
    view[i][2] = -forward[i];
  }
  view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(forward, eye), 1);
  return view;
}

bool Shown(const Component& c) {
  return c.IsAlive() && c.IsActiveAndEnabled();
}

bool Carries(const SceneObject& carrier, const SceneObject* o) {
  for (; o; o = o->Parent())
    if (o == &carrier) return true;
  return false;
}

// Whether a sphere lies at least partly inside the view (the six planes of the frustum).
bool InView(const glm::mat4& m, const glm::vec3& c, float r) {
  for (int i = 0; i < 3; ++i)
    for (float sign : {1.0f, -1.0f}) {
      glm::vec4 plane(m[0][3] + sign * m[0][i], m[1][3] + sign * m[1][i], m[2][3] + sign * m[2][i],
                      m[3][3] + sign * m[3][i]);
      const float length = glm::length(glm::vec3(plane));
      if (glm::dot(glm::vec3(plane), c) + plane.w < -r * length) return false;
    }
  return true;
}

void SetMatrix(const GlProgram& p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

void SetVec3(const GlProgram& p, const char* name, const glm::vec3& v) {
  glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}

void SetBones(const GlProgram& p, const Model::Matrices* bones) {
  static const Model::Matrices kIdentity = [] {
    Model::Matrices m;
    m.fill(glm::mat4(1));
    return m;
  }();
  const Model::Matrices& b = bones ? *bones : kIdentity;
  glUniformMatrix4fv(p.Uniform("bones"), Model::kMaxJoints, GL_FALSE, glm::value_ptr(b[0]));
}

// The GL viewport of a rectangle of window pixels (origin top left).
void ViewportOf(const UiRect& r, int windowHeight) {
  const auto x = static_cast<GLint>(std::lround(r.x));
  const auto y = static_cast<GLint>(std::lround(windowHeight - r.y - r.height));
  const auto w = static_cast<GLsizei>(std::lround(r.width));
  const auto h = static_cast<GLsizei>(std::lround(r.height));
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
}

}  // namespace

SceneRenderer::SceneRenderer(GlContext& gl, Log& log, const std::string& assetsFolder) : log_(log) {
  if (!meshes_.Load(assetsFolder, error_)) return;
  if (!meshes_.Find(kFallbackMesh)) {
    error_ = assetsFolder + "/models: the model " + kFallbackMesh +
             ", drawn for a name that has none, is missing";
    return;
  }
  if (!lit_.Build(gl.DesktopGl(), kLitVertex, kLitFragment, error_) ||
      !depth_.Build(gl.DesktopGl(), kDepthVertex, kDepthFragment, error_) ||
      !sky_.Build(gl.DesktopGl(), kSkyVertex, kSkyFragment, error_))
    return;
  glGenVertexArrays(1, &skyVao_);
  shadowMap_.emplace();
}

SceneRenderer::~SceneRenderer() {
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

const GlMesh& SceneRenderer::MeshOf(const std::string& name, const Model*& model) {
  model = meshes_.Find(name);
  if (const GlMesh* mesh = meshes_.Get(name)) return *mesh;
  if (unknownMeshes_.insert(name).second)
    log_.Write("No model \"" + name + "\" in assets/models, drawn as a cube");
  model = meshes_.Find(kFallbackMesh);
  return *meshes_.Get(kFallbackMesh);
}

glm::vec4 SceneRenderer::Colour(const std::string& text) {
  std::optional<Rgba> c = Rgba::Parse(text);
  if (!c) {
    if (unknownColours_.insert(text).second)
      log_.Write("Unknown colour \"" + text + "\" on a mesh, drawn white");
    c = Rgba{255, 255, 255, 255};
  }
  return glm::vec4(c->r, c->g, c->b, c->a) / 255.0f;
}

const Camera* SceneRenderer::ActiveCamera(const Runtime& runtime) {
  std::vector<const Camera*> previewCameras;
  for (const Component* c : runtime.AllComponents())
    if (auto* preview = dynamic_cast<const ModelPreview*>(c); preview && preview->IsAlive())
      if (const Camera* camera = preview->camera.Get()) previewCameras.push_back(camera);
  for (const Component* c : runtime.AllComponents())
    if (auto* camera = dynamic_cast<const Camera*>(c); camera && Shown(*camera))
      if (std::find(previewCameras.begin(), previewCameras.end(), camera) == previewCameras.end())
        return camera;
  return nullptr;
}

SceneRenderer::Item SceneRenderer::MakeItem(const MeshRenderer& renderer, const glm::mat4& world) {
  Item item;
  const Model* model = nullptr;
  item.mesh = &MeshOf(renderer.mesh, model);
  item.model = world * glm::translate(glm::mat4(1), V(renderer.center)) *
               glm::scale(glm::mat4(1), V(renderer.size));
  item.colour = Colour(renderer.color);
  item.colour.a *= std::clamp(renderer.opacity, 0.0f, 1.0f);
  item.emissive = renderer.emissive;
  item.shadows = renderer.castShadows && !renderer.emissive && item.colour.a >= 1;
  if (model->Rigged()) {
    item.rigged = true;
    item.bones = model->Pose(renderer.pose, renderer.PoseTime());
  }
  return item;
}

void SceneRenderer::Draw(const Runtime& runtime, const Camera& camera, const Viewport& viewport) {
  if (!Ok()) return;
  const SceneObject& eyes = camera.Object();
  const glm::vec3 eye = V(eyes.Position());
  const glm::vec3 forward = glm::normalize(V(eyes.Forward()));
  const glm::vec3 right = glm::normalize(V(eyes.Right()));
  const glm::vec3 up = glm::cross(forward, right);
  const float aspect = static_cast<float>(viewport.Width()) / static_cast<float>(viewport.Height());
  const float nearClip = std::max(0.01f, camera.nearClipPlane);
  const float farClip = std::max(nearClip * 2, camera.farClipPlane);
  const glm::mat4 view = ViewOf(eye, right, up, forward);
  const glm::mat4 projection = glm::perspective(
      glm::radians(std::clamp(camera.fieldOfView, 1.0f, 170.0f)), aspect, nearClip, farClip);
  const glm::mat4 viewProjection = projection * view;
  lastViewProjection_ = viewProjection;
  lastArea_ = {static_cast<float>(viewport.Left()), static_cast<float>(viewport.Top()),
               static_cast<float>(viewport.Width()), static_cast<float>(viewport.Height())};

  // --- what there is to draw, and the lights ---
  const RenderSettings& look = runtime.Render();
  Lighting lighting;
  const glm::vec4 ambient = Colour(look.ambientColor);
  const glm::vec3 zenith = glm::vec3(Colour(look.skyColor));
  const glm::vec3 horizon = glm::vec3(Colour(look.horizonColor));
  lighting.skyAmbient = glm::mix(glm::vec3(ambient), zenith, 0.35f);
  lighting.groundAmbient = glm::vec3(ambient) * 0.55f;
  lighting.fogColour = look.fog ? glm::vec3(Colour(look.fogColor)) : horizon;
  lighting.fogDensity = look.fog ? std::max(0.0f, look.fogDensity) : kHazeDensity;
  bool haveSun = false;
  glm::vec3 sunDirection{0.4f, -0.8f, 0.45f};
  items_.clear();
  std::vector<std::size_t> carried;
  for (const Component* c : runtime.AllComponents()) {
    if (!Shown(*c)) continue;
    if (auto* light = dynamic_cast<const Light*>(c)) {
      const glm::vec3 colour = glm::vec3(Colour(light->color)) * std::max(0.0f, light->intensity);
      if (light->type == LightType::Directional && !haveSun) {
        haveSun = true;
        sunDirection = V(light->Object().Forward());
        lighting.sunColour = colour;
        lighting.shadows = light->shadows;
      } else if (light->type == LightType::Point && light->range > 0) {
        lighting.points.push_back({V(light->Object().Position()), light->range, colour});
      }
      continue;
    }
    auto* renderer = dynamic_cast<const MeshRenderer*>(c);
    if (!renderer || renderer->opacity <= 0 || renderer->Object().GetComponent<ModelPreview>())
      continue;
    items_.push_back(MakeItem(*renderer, WorldOf(renderer->Object())));
    if (Carries(eyes, &renderer->Object())) carried.push_back(items_.size() - 1);
  }
  if (!haveSun) lighting.sunColour = glm::vec3(0.9f);
  lighting.toSun = -glm::normalize(sunDirection);
  // The nearest point lights.
  std::sort(lighting.points.begin(), lighting.points.end(),
            [&](const PointLight& a, const PointLight& b) {
              return glm::distance(a.position, eye) - a.range <
                     glm::distance(b.position, eye) - b.range;
            });
  if (lighting.points.size() > kMaxPointLights) lighting.points.resize(kMaxPointLights);

  std::vector<const Item*> solid, seeThrough, inHand, casters;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    const bool inHandItem = std::find(carried.begin(), carried.end(), i) != carried.end();
    const glm::vec3 low = item.mesh->Low(), high = item.mesh->High();
    const glm::vec3 centre = glm::vec3(item.model * glm::vec4((low + high) * 0.5f, 1));
    const float radius =
        glm::length(glm::vec3(item.model * glm::vec4((high - low) * 0.5f, 0))) + 0.5f;
    item.distance = glm::distance(centre, eye);
    if (item.shadows && !inHandItem && item.distance < ShadowMap::kHalfWidth * 2 + radius)
      casters.push_back(&item);
    if (!InView(viewProjection, centre, radius)) continue;
    if (inHandItem)
      inHand.push_back(&item);
    else if (item.colour.a < 1)
      seeThrough.push_back(&item);
    else
      solid.push_back(&item);
  }
  std::sort(seeThrough.begin(), seeThrough.end(),
            [](const Item* a, const Item* b) { return a->distance > b->distance; });
  drawn_ = static_cast<int>(solid.size() + seeThrough.size() + inHand.size());

  // --- the sun's shadow map ---
  GLint screenFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
  glEnable(GL_CULL_FACE);
  // The view mirrors the world's axes (z points away from the screen), so faces seen from
  // outside wind clockwise.
  glFrontFace(GL_CW);
  if (lighting.shadows && shadowMap_) {
    shadowMap_->Begin(eye + forward * (ShadowMap::kHalfWidth * 0.6f), sunDirection);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    DrawShadowCasters(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // --- the view ---
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
  ViewportOf(lastArea_, viewport.WindowHeight());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawSky(glm::inverse(viewProjection), eye, lighting, zenith, horizon, look.fog);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawItems(solid, viewProjection, eye, lighting);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(seeThrough, viewProjection, eye, lighting);
  glDepthMask(GL_TRUE);
  if (!inHand.empty()) {
    glClear(GL_DEPTH_BUFFER_BIT);
    Lighting held = lighting;
    held.shadows = false;
    glDisable(GL_BLEND);
    DrawItems(inHand, viewProjection, eye, held);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
}

void SceneRenderer::DrawShadowCasters(const std::vector<const Item*>& items) {
  depth_.Use();
  SetMatrix(depth_, "viewProjection", shadowMap_->LightViewProjection());
  for (const Item* item : items) {
    SetMatrix(depth_, "model", item->model);
    SetBones(depth_, item->rigged ? &item->bones : nullptr);
    item->mesh->Draw();
  }
}

void SceneRenderer::DrawItems(const std::vector<const Item*>& items,
                              const glm::mat4& viewProjection, const glm::vec3& eye,
                              const Lighting& lighting) {
  if (items.empty()) return;
  lit_.Use();
  SetMatrix(lit_, "viewProjection", viewProjection);
  SetVec3(lit_, "toSun", lighting.toSun);
  SetVec3(lit_, "sunColour", lighting.sunColour);
  SetVec3(lit_, "skyAmbient", lighting.skyAmbient);
  SetVec3(lit_, "groundAmbient", lighting.groundAmbient);
  SetVec3(lit_, "eye", eye);
  SetVec3(lit_, "fogColour", lighting.fogColour);
  glUniform1f(lit_.Uniform("fogDensity"), lighting.fogDensity);
  const bool shadows = lighting.shadows && shadowMap_;
  glUniform1f(lit_.Uniform("shadowsOn"), shadows ? 1.0f : 0.0f);
  if (shadows) {
    SetMatrix(lit_, "shadowMatrix", shadowMap_->TextureMatrix());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
    glUniform1i(lit_.Uniform("shadowMap"), 1);
  }
  const int points = static_cast<int>(lighting.points.size());
  glUniform1i(lit_.Uniform("pointCount"), points);
  for (int i = 0; i < points; ++i) {
    const PointLight& p = lighting.points[static_cast<std::size_t>(i)];
    const std::string at = "points[" + std::to_string(i) + "]";
    const std::string colour = "pointColours[" + std::to_string(i) + "]";
    glUniform4f(lit_.Uniform(at.c_str()), p.position.x, p.position.y, p.position.z, p.range);
    SetVec3(lit_, colour.c_str(), p.colour);
  }
  for (const Item* item : items) {
    SetMatrix(lit_, "model", item->model);
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item->model)));
    glUniformMatrix3fv(lit_.Uniform("normalMatrix"), 1, GL_FALSE, glm::value_ptr(normals));
    SetBones(lit_, item->rigged ? &item->bones : nullptr);
    glUniform4fv(lit_.Uniform("material"), 1, glm::value_ptr(item->colour));
    glUniform1f(lit_.Uniform("emissive"), item->emissive ? 1.0f : 0.0f);
    item->mesh->Draw();
  }
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawSky(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                            const Lighting& lighting, const glm::vec3& zenith,
                            const glm::vec3& horizon, bool fog) {
  sky_.Use();
  SetMatrix(sky_, "inverseViewProjection", inverseViewProjection);
  SetVec3(sky_, "eye", eye);
  SetVec3(sky_, "zenith", zenith);
  SetVec3(sky_, "horizon", horizon);
  SetVec3(sky_, "toSun", lighting.toSun);
  SetVec3(sky_, "sunColour", lighting.sunColour);
  SetVec3(sky_, "fogColour", lighting.fogColour);
  glUniform1f(sky_.Uniform("fogOn"), fog ? 1.0f : 0.0f);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawPreview(const ModelPreview& preview, const MeshRenderer& renderer,
                                const UiRect& box, const Viewport& viewport) {
  if (!Ok() || box.width < 1 || box.height < 1) return;
  const Model* model = nullptr;
  const GlMesh& mesh = MeshOf(renderer.mesh, model);
  const SceneObject& object = renderer.Object();
  // The model turned by its object's own rotation about its middle, seen from the front.
  const glm::vec3 size = V(renderer.size);
  const glm::vec3 low = mesh.Low() * size, high = mesh.High() * size;
  const glm::vec3 middle = (low + high) * 0.5f;
  const float radius = std::max(0.05f, glm::length(high - low) * 0.5f);
  const Vec3 angles = object.LocalEulerAngles();
  glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(angles.y + preview.turn), {0, 1, 0});
  turn = glm::rotate(turn, glm::radians(angles.x), {1, 0, 0});
  turn = glm::rotate(turn, glm::radians(angles.z), {0, 0, 1});
  Item item;
  item.mesh = &mesh;
  item.model = turn * glm::translate(glm::mat4(1), -middle) * glm::scale(glm::mat4(1), size);
  item.colour = Colour(renderer.color);
  if (model->Rigged()) {
    item.rigged = true;
    item.bones = model->Pose(renderer.pose, renderer.PoseTime());
  }
  const float fov =
      glm::radians(std::clamp(preview.camera ? preview.camera->fieldOfView : 30.0f, 10.0f, 90.0f));
  const float aspect = box.width / box.height;
  const float elevation = glm::radians(preview.elevation);
  const glm::vec3 back{0, std::sin(elevation), std::cos(elevation)};  // from the model to the eye
  const glm::vec3 forward = -back;
  const glm::vec3 right{-1, 0, 0};  // looking back along -z, +x shows on the left
  const glm::vec3 up = glm::cross(forward, right);
  // Near enough that the turned model fills the rectangle, with a margin.
  const float tanV = std::tan(fov / 2) * 0.88f, tanH = tanV * aspect;
  float fit = radius;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                          corner & 4 ? high.z : low.z};
    const glm::vec3 p = glm::vec3(turn * glm::vec4(local - middle, 1));
    const float toward = glm::dot(p, back);
    fit = std::max({fit, toward + std::abs(glm::dot(p, right)) / tanH,
                    toward + std::abs(glm::dot(p, up)) / tanV});
  }
  const glm::vec3 eye = back * fit;
  const glm::mat4 viewProjection = glm::perspective(fov, aspect, fit * 0.05f, fit + radius * 2) *
                                   ViewOf(eye, right, up, forward);

  Lighting lighting;
  lighting.toSun = glm::normalize(glm::vec3(-0.5f, 0.8f, 0.6f));
  lighting.sunColour = glm::vec3(0.95f);
  lighting.skyAmbient = glm::vec3(0.62f);
  lighting.groundAmbient = glm::vec3(0.36f);
  ViewportOf(box, viewport.WindowHeight());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  DrawItems({&item}, viewProjection, eye, lighting);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

std::optional<glm::vec2> SceneRenderer::Project(const glm::vec3& world) const {
  const glm::vec4 clip = lastViewProjection_ * glm::vec4(world, 1);
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::vec2(lastArea_.x + (ndc.x * 0.5f + 0.5f) * lastArea_.width,
                   lastArea_.y + (0.5f - ndc.y * 0.5f) * lastArea_.height);
}

}  // namespace sp
