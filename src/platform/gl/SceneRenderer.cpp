#include "platform/gl/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/assets/Rgba.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/gl/SceneShaders.h"
#include "platform/gl/Viewport.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPreview.h"

namespace sp {
namespace {

// What a mesh renderer naming no model of assets/ shows.
constexpr const char* kFallbackMesh = "Cube";

constexpr std::size_t kMaxPointLights = 4;
// The light haze over distance when the scene has no fog of its own.
constexpr float kHazeDensity = 0.0045f;
// A mesh with a bounding sphere wider than this (metres) is ground or a backdrop, drawn after
// the rest.
constexpr float kHuge = 30;
// The share of the view's width and height the low preset shades (a quarter of its pixels).
constexpr float kLowScale = 0.5f;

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

const Model::Matrices& RestPose() {
  static const Model::Matrices kIdentity = [] {
    Model::Matrices m;
    m.fill(glm::mat4(1));
    return m;
  }();
  return kIdentity;
}

void SetBones(const GlProgram& p, const Model::Matrices& b) {
  glUniformMatrix4fv(p.Uniform("bones"), Model::kMaxJoints, GL_FALSE, glm::value_ptr(b[0]));
}

// Value noise that repeats every `cells` cells, between 0 and 1.
float TiledNoise(float x, float y, int cells) {
  auto hash = [cells](int i, int j) {
    auto h = static_cast<std::uint32_t>((i % cells + cells) % cells) * 73856093u ^
             static_cast<std::uint32_t>((j % cells + cells) % cells) * 19349663u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(i), fy = y - static_cast<float>(j);
  fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
  const float low = glm::mix(hash(i, j), hash(i + 1, j), fx);
  const float high = glm::mix(hash(i, j + 1), hash(i + 1, j + 1), fx);
  return glm::mix(low, high, fy);
}

// The light and dark patches of the ground, one tile of 33.3 m made at start and mipmapped: a
// coarse pattern of 3.3 m and a fine one of half a metre.
unsigned MakeSoilTexture() {
  constexpr int kSide = 256;
  std::vector<std::uint8_t> shade(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float u = static_cast<float>(x) / kSide, v = static_cast<float>(y) / kSide;
      const float soil =
          0.9f + 0.13f * TiledNoise(u * 10, v * 10, 10) + 0.07f * TiledNoise(u * 64, v * 64, 64);
      shade[static_cast<std::size_t>(y * kSide + x)] =
          static_cast<std::uint8_t>(std::lround((soil - 0.8f) / 0.4f * 255));
    }
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, shade.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return texture;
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
  namespace shaders = scene_shaders;
  const std::string instanced = InstanceBuffer::Glsl();
  const std::string litVertex = instanced + shaders::kLitVertex;
  const std::string points = "#define POINTS " + std::to_string(kMaxPointLights) + "\n";
  if (!lit_.Build(gl.DesktopGl(), litVertex, points + "#define SHADOWS 0\n" + shaders::kLitFragment,
                  error_) ||
      !litShadowed_.Build(gl.DesktopGl(), litVertex,
                          points + "#define SHADOWS 1\n" + shaders::kLitFragment, error_) ||
      !depth_.Build(gl.DesktopGl(), instanced + shaders::kDepthVertex, shaders::kDepthFragment,
                    error_) ||
      !sky_.Build(gl.DesktopGl(), shaders::kSkyVertex, shaders::kSkyFragment, error_))
    return;
  if (!scaled_.Build(gl.DesktopGl(), error_) || !blobs_.Build(gl.DesktopGl(), error_)) return;
  for (const GlProgram* p : {&lit_, &litShadowed_, &depth_}) InstanceBuffer::Connect(p->Id());
  glGenVertexArrays(1, &skyVao_);
  soil_ = MakeSoilTexture();
  shadowMap_.emplace();
  instances_.emplace();
}

SceneRenderer::~SceneRenderer() {
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (soil_) glDeleteTextures(1, &soil_);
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
  for (const Component* c : runtime.AllDrawables())
    if (auto* preview = dynamic_cast<const ModelPreview*>(c); preview && preview->IsAlive())
      if (const Camera* camera = preview->camera.Get()) previewCameras.push_back(camera);
  for (const Component* c : runtime.AllDrawables())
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
  const glm::vec3 low = item.mesh->Low(), high = item.mesh->High();
  item.centre = glm::vec3(item.model * glm::vec4((low + high) * 0.5f, 1));
  item.radius = glm::length(glm::vec3(item.model * glm::vec4((high - low) * 0.5f, 0))) + 0.5f;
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
  const glm::mat4 projection = glm::perspective(
      glm::radians(std::clamp(camera.fieldOfView, 1.0f, 170.0f)), aspect, nearClip, farClip);
  const glm::mat4 viewProjection = projection * ViewOf(eye, right, up, forward);
  lastViewProjection_ = viewProjection;
  lastArea_ = {static_cast<float>(viewport.Left()), static_cast<float>(viewport.Top()),
               static_cast<float>(viewport.Width()), static_cast<float>(viewport.Height())};

  Lighting lighting = Gather(runtime, eyes, eye);
  if (quality_ == Quality::Low) lighting.shadows = false;
  if (lighting.shadows)
    shadowMap_->Aim(eye + forward * (ShadowMap::kHalfWidth * 0.6f), -lighting.toSun);
  const Passes passes = Sort(viewProjection, eye, lighting);

  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  glDisable(GL_BLEND);
  glDisable(GL_DITHER);
  glEnable(GL_CULL_FACE);
  // The view mirrors the world's axes (z points away from the screen), so faces seen from
  // outside wind clockwise.
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  if (lighting.shadows) DrawShadowMap(passes.shadow);

  const auto x = static_cast<int>(std::lround(lastArea_.x));
  const auto y =
      static_cast<int>(std::lround(viewport.WindowHeight() - lastArea_.y - lastArea_.height));
  if (quality_ == Quality::Low) {
    scaled_.Begin(viewport.Width(), viewport.Height(), kLowScale);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    ViewportOf(lastArea_, viewport.WindowHeight());
  }
  DrawView(passes, lighting, runtime.Render(), viewProjection, eye);
  if (quality_ == Quality::Low)
    scaled_.Finish(static_cast<unsigned>(screen), x, y, viewport.Width(), viewport.Height());
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

void SceneRenderer::DrawView(const Passes& passes, const Lighting& lighting,
                             const RenderSettings& look, const glm::mat4& viewProjection,
                             const glm::vec3& eye) {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  const GlProgram& lit = Lit(lighting.shadows);
  SetLighting(lit, viewProjection, eye, lighting);
  DrawBatches(lit, passes.solid);
  blobs_.Draw(*instances_, passes.blobs, viewProjection);
  DrawSky(glm::inverse(viewProjection), eye, lighting, glm::vec3(Colour(look.skyColor)),
          glm::vec3(Colour(look.horizonColor)), look.fog);
  if (!passes.seeThrough.empty()) {
    lit.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(lit, passes.seeThrough);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  if (!passes.inHand.empty()) {
    glClear(GL_DEPTH_BUFFER_BIT);
    Lighting held = lighting;
    held.shadows = false;
    SetLighting(lit_, viewProjection, eye, held);
    DrawBatches(lit_, passes.inHand);
  }
}

SceneRenderer::Lighting SceneRenderer::Gather(const Runtime& runtime, const SceneObject& eyes,
                                              const glm::vec3& eye) {
  const RenderSettings& look = runtime.Render();
  Lighting lighting;
  const glm::vec4 ambient = Colour(look.ambientColor);
  const glm::vec3 zenith = glm::vec3(Colour(look.skyColor));
  lighting.skyAmbient = glm::mix(glm::vec3(ambient), zenith, 0.35f);
  lighting.groundAmbient = glm::vec3(ambient) * 0.55f;
  lighting.fogColour =
      look.fog ? glm::vec3(Colour(look.fogColor)) : glm::vec3(Colour(look.horizonColor));
  lighting.fogDensity = look.fog ? std::max(0.0f, look.fogDensity) : kHazeDensity;
  bool haveSun = false;
  glm::vec3 sunDirection{0.4f, -0.8f, 0.45f};
  items_.clear();
  for (const Component* c : runtime.AllDrawables()) {
    if (!Shown(*c)) continue;
    if (auto* light = dynamic_cast<const Light*>(c)) {
      const glm::vec3 colour = glm::vec3(Colour(light->color)) * std::max(0.0f, light->intensity);
      if (light->type == LightType::Directional && !haveSun) {
        haveSun = true;
        sunDirection = V(light->Object().Forward());
        lighting.sunColour = colour;
        lighting.shadows = light->shadows;
      } else if (light->type == LightType::Point && light->range > 0 &&
                 glm::dot(colour, colour) > 1e-6f) {  // a light turned down to nothing is off
        lighting.points.push_back({V(light->Object().Position()), light->range, colour});
      }
      continue;
    }
    auto* renderer = dynamic_cast<const MeshRenderer*>(c);
    if (!renderer || renderer->opacity <= 0 || renderer->Object().GetComponent<ModelPreview>())
      continue;
    items_.push_back(MakeItem(*renderer, WorldOf(renderer->Object())));
    items_.back().carried = Carries(eyes, &renderer->Object());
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
  return lighting;
}

SceneRenderer::Passes SceneRenderer::Sort(const glm::mat4& viewProjection, const glm::vec3& eye,
                                          const Lighting& lighting) {
  std::vector<const Item*> solid, seeThrough, inHand, casters;
  for (Item& item : items_) {
    item.distance = glm::distance(item.centre, eye);
    // Flat things lying on the ground throw no shadow worth a draw.
    const float height = std::abs(item.model[1][1]) * (item.mesh->High().y - item.mesh->Low().y);
    if (lighting.shadows && item.shadows && !item.carried && height > 0.05f &&
        InView(shadowMap_->LightViewProjection(), item.centre, item.radius))
      casters.push_back(&item);
    if (!InView(viewProjection, item.centre, item.radius)) continue;
    item.lights = 0;
    for (std::size_t i = 0; i < lighting.points.size(); ++i) {
      const PointLight& p = lighting.points[i];
      if (glm::distance(p.position, item.centre) < p.range + item.radius) item.lights |= 1 << i;
    }
    if (item.carried)
      inHand.push_back(&item);
    else if (item.colour.a < 1)
      seeThrough.push_back(&item);
    else
      solid.push_back(&item);
  }
  std::sort(seeThrough.begin(), seeThrough.end(),
            [](const Item* a, const Item* b) { return a->distance > b->distance; });
  drawn_ = static_cast<int>(solid.size() + seeThrough.size() + inHand.size());
  triangles_ = 0;
  for (const auto* list : {&solid, &seeThrough, &inHand})
    for (const Item* item : *list) triangles_ += item->mesh->Triangles();
  Passes passes;
  instances_->Clear();
  AddBatches(casters, false, passes.shadow);
  AddBatches(solid, false, passes.solid);
  AddBatches(seeThrough, true, passes.seeThrough);
  AddBatches(inHand, false, passes.inHand);
  if (quality_ == Quality::Low) {
    std::vector<InstanceBuffer::Instance> discs;
    InstanceBuffer::Instance disc;
    for (const Item* item : solid)
      if (item->shadows &&
          BlobShadows::Under(item->model, item->mesh->Low(), item->mesh->High(), disc))
        discs.push_back(disc);
    instances_->Add(discs, passes.blobs);
  }
  instances_->Upload();
  return passes;
}

void SceneRenderer::AddBatches(std::vector<const Item*>& items, bool keepOrder,
                               std::vector<Batch>& out) {
  // Rigid meshes grouped by mesh, each posed soldier alone, near ones first so that the depth
  // test spares the pixels they cover; the ground and other huge things last, under them all.
  if (!keepOrder) {
    std::map<const GlMesh*, float> nearest;
    for (const Item* item : items) {
      auto [at, added] = nearest.try_emplace(item->mesh, item->distance);
      if (!added) at->second = std::min(at->second, item->distance);
    }
    auto key = [&](const Item* item) {
      return std::tuple(item->radius > kHuge, item->rigged ? item->distance : nearest[item->mesh],
                        item->rigged, item->mesh);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item* a, const Item* b) { return key(a) < key(b); });
  }
  std::vector<InstanceBuffer::Instance> group;
  std::vector<InstanceBuffer::Range> ranges;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = *items[i];
    group.push_back({item.model, item.colour,
                     glm::vec4(static_cast<float>(item.lights), item.emissive ? 1 : 0, 0, 0)});
    const bool last = i + 1 == items.size();
    if (!last && !item.rigged && !items[i + 1]->rigged && items[i + 1]->mesh == item.mesh) continue;
    ranges.clear();
    instances_->Add(group, ranges);
    for (const InstanceBuffer::Range& r : ranges)
      out.push_back({item.mesh, item.rigged ? &item.bones : nullptr, r});
    group.clear();
  }
}

void SceneRenderer::DrawBatches(const GlProgram& program, const std::vector<Batch>& batches) {
  bool rest = true;  // the bones hold the rest pose
  SetBones(program, RestPose());
  for (const Batch& b : batches) {
    if (b.bones || !rest) SetBones(program, b.bones ? *b.bones : RestPose());
    rest = !b.bones;
    instances_->Bind(b.range);
    b.mesh->Draw(b.range.count);
  }
}

void SceneRenderer::DrawShadowMap(const std::vector<Batch>& batches) {
  shadowMap_->Begin();
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depth_.Use();
  SetMatrix(depth_, "viewProjection", shadowMap_->LightViewProjection());
  DrawBatches(depth_, batches);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::SetLighting(const GlProgram& lit, const glm::mat4& viewProjection,
                                const glm::vec3& eye, const Lighting& lighting) {
  lit.Use();
  SetMatrix(lit, "viewProjection", viewProjection);
  SetVec3(lit, "toSun", lighting.toSun);
  SetVec3(lit, "sunColour", lighting.sunColour);
  SetVec3(lit, "skyAmbient", lighting.skyAmbient);
  SetVec3(lit, "groundAmbient", lighting.groundAmbient);
  SetVec3(lit, "eye", eye);
  SetVec3(lit, "fogColour", lighting.fogColour);
  glUniform1f(lit.Uniform("fogScale"), lighting.fogDensity * lighting.fogDensity / std::log(2.0f));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, soil_);
  glUniform1i(lit.Uniform("soil"), 0);
  if (&lit == &litShadowed_) {
    SetMatrix(lit, "shadowMatrix", shadowMap_->TextureMatrix());
    glUniform1f(lit.Uniform("shadowTexel"), 1.0f / ShadowMap::kSize);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
    glUniform1i(lit.Uniform("shadowMap"), 1);
    glActiveTexture(GL_TEXTURE0);
  }
  // Every slot is set: the shader adds all of them, and an unused one is black.
  glm::vec4 at[kMaxPointLights];
  glm::vec3 colours[kMaxPointLights];
  for (std::size_t i = 0; i < kMaxPointLights; ++i) {
    const bool used = i < lighting.points.size();
    at[i] = used ? glm::vec4(lighting.points[i].position, 1 / lighting.points[i].range)
                 : glm::vec4(0, -1000, 0, 1);
    colours[i] = used ? lighting.points[i].colour : glm::vec3(0);
  }
  glUniform4fv(lit.Uniform("points"), kMaxPointLights, glm::value_ptr(at[0]));
  glUniform3fv(lit.Uniform("pointColours"), kMaxPointLights, glm::value_ptr(colours[0]));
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
  // Only where nothing was drawn: the far plane passes the depth test against the cleared depth.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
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
  std::vector<const Item*> items{&item};
  std::vector<Batch> batches;
  instances_->Clear();
  AddBatches(items, false, batches);
  instances_->Upload();
  SetLighting(lit_, viewProjection, eye, lighting);
  DrawBatches(lit_, batches);
  glBindVertexArray(0);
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
