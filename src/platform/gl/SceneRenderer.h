#pragma once
// Draws the 3D scene of the runtime through OpenGL: what the game declares with mesh renderers,
// lights, a camera and the scene's render settings. A frame is the sun's shadow map, the solid
// meshes lit by the sun, the sky's ambient light and up to four point lights, with contact
// shading near the ground and fog (or a light haze) over distance, then the sky with its sun
// where no mesh is, see-through meshes from far to near, and last the meshes the camera carries
// (the gun in the player's hands), which never dip into walls. Meshes of one kind are drawn
// together as instances, and only those in view (in the sun's map, for shadows) are drawn. It
// also draws the model of a UI model preview into its rectangle.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/BlobShadows.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/InstanceBuffer.h"
#include "platform/gl/MeshLibrary.h"
#include "platform/gl/ScaledTarget.h"
#include "platform/gl/ShadowMap.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Camera;
class Log;
class MeshRenderer;
class ModelPreview;
class Runtime;
class SceneObject;
class Viewport;

class SceneRenderer {
 public:
  // Reads the models of the assets folder; Error() names a file that cannot be read.
  SceneRenderer(GlContext& gl, Log& log, const std::string& assetsFolder);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // The camera the scene is seen from: the first shown, enabled camera that no model preview
  // draws through; nullptr when there is none (the scene is all UI).
  static const Camera* ActiveCamera(const Runtime& runtime);
  // Draws the scene from the camera into the viewport of the game's screen.
  void Draw(const Runtime& runtime, const Camera& camera, const Viewport& viewport);
  // Draws a preview's model into a rectangle of window pixels over what is drawn there.
  void DrawPreview(const ModelPreview& preview, const MeshRenderer& mesh, const UiRect& box,
                   const Viewport& viewport);

  // Whether the model of that name has a skeleton (a character).
  bool Rigged(const std::string& mesh) const {
    const Model* model = meshes_.Find(mesh);
    return model && model->Rigged();
  }
  // Where a world point appears through the camera of the last Draw, in window pixels (origin
  // top left); nothing when it lies behind the camera.
  std::optional<glm::vec2> Project(const glm::vec3& world) const;
  // Meshes drawn by the last Draw (after culling) and their triangles in the view, for tests and
  // benchmarks.
  int DrawnMeshes() const { return drawn_; }
  int DrawnTriangles() const { return triangles_; }
  const glm::mat4& LastViewProjection() const { return lastViewProjection_; }

  // How much the view spends on a frame: High draws the sun's shadows; Low leaves them out and
  // draws with the cheaper shader, for weak devices.
  enum class Quality { High, Low };
  void SetQuality(Quality quality) { quality_ = quality; }
  Quality GetQuality() const { return quality_; }

 private:
  struct Item {
    const GlMesh* mesh = nullptr;
    glm::mat4 model{1};
    glm::vec4 colour{1};
    bool emissive = false;
    bool shadows = true;
    bool rigged = false;
    bool carried = false;  // by the camera (the gun in hand)
    int lights = 0;        // which of the frame's point lights reach it, a bit each
    Model::Matrices bones{};
    glm::vec3 centre{0};
    float radius = 0;
    float distance = 0;  // from the camera, for ordering see-through meshes
  };
  struct PointLight {
    glm::vec3 position;
    float range;
    glm::vec3 colour;
  };
  struct Lighting {
    glm::vec3 toSun{0, 1, 0};
    glm::vec3 sunColour{1};
    glm::vec3 skyAmbient{0.4f}, groundAmbient{0.2f};
    glm::vec3 fogColour{0.7f};
    float fogDensity = 0;
    bool shadows = false;
    std::vector<PointLight> points;
  };
  // Copies of one mesh drawn by one call: instances of a rigid mesh, or one posed soldier.
  struct Batch {
    const GlMesh* mesh = nullptr;
    const Model::Matrices* bones = nullptr;
    InstanceBuffer::Range range;
  };
  // What one frame draws, pass by pass.
  struct Passes {
    std::vector<Batch> shadow, solid, seeThrough, inHand;
    std::vector<InstanceBuffer::Range> blobs;  // the low preset's discs under things
  };

  Item MakeItem(const MeshRenderer& renderer, const glm::mat4& world);
  // The lights of the scene and its shown meshes, into items_.
  Lighting Gather(const Runtime& runtime, const SceneObject& eyes, const glm::vec3& eye);
  // Sorts the items into passes (culled to the view and to the sun's map) and uploads them.
  Passes Sort(const glm::mat4& viewProjection, const glm::vec3& eye, const Lighting& lighting);
  // Adds the items as batches: rigid meshes of one kind together, unless `keepOrder` (see-through
  // meshes from far to near) allows only neighbours to share a call.
  void AddBatches(std::vector<const Item*>& items, bool keepOrder, std::vector<Batch>& out);
  void DrawShadowMap(const std::vector<Batch>& batches);
  // The solid meshes, the sky, the see-through meshes and the ones in hand, into the bound
  // framebuffer's viewport.
  void DrawView(const Passes& passes, const Lighting& lighting, const RenderSettings& look,
                const glm::mat4& viewProjection, const glm::vec3& eye);
  void SetLighting(const GlProgram& lit, const glm::mat4& viewProjection, const glm::vec3& eye,
                   const Lighting& lighting);
  void DrawBatches(const GlProgram& program, const std::vector<Batch>& batches);
  void DrawSky(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
               const Lighting& lighting, const glm::vec3& zenith, const glm::vec3& horizon,
               bool fog);
  // The lit program of the frame: with the sun's shadow map, or without.
  const GlProgram& Lit(bool shadows) const { return shadows ? litShadowed_ : lit_; }
  // The mesh of a model by name and its model; an unknown name is drawn as the cube, logged once.
  const GlMesh& MeshOf(const std::string& name, const Model*& model);
  // A colour of the game by name or hex, with its alpha; an unknown one is white, logged once.
  glm::vec4 Colour(const std::string& text);

  Log& log_;
  std::string error_;
  Quality quality_ = Quality::High;
  GlProgram lit_, litShadowed_, depth_, sky_;
  MeshLibrary meshes_;
  std::optional<ShadowMap> shadowMap_;
  std::optional<InstanceBuffer> instances_;
  ScaledTarget scaled_;
  BlobShadows blobs_;
  unsigned skyVao_ = 0, soil_ = 0;
  glm::mat4 lastViewProjection_{1};
  UiRect lastArea_{};
  int drawn_ = 0, triangles_ = 0;
  std::vector<Item> items_;
  std::set<std::string> unknownColours_, unknownMeshes_;
};

}  // namespace sp
