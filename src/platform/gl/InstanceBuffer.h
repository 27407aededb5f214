#pragma once
// The placements and materials of the meshes a frame draws, in one uniform buffer uploaded once
// a frame: each draw shows up to kPerDraw copies of one mesh, its shader reading the copy's
// entry by gl_InstanceID from the range bound for that draw.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace sp {

class InstanceBuffer {
 public:
  // One copy of a mesh: where it stands, its material colour (alpha: how opaque), and in
  // `extra` x: which of the frame's point lights reach it (a bit each), y = 1 when it glows in
  // its own colour.
  struct Instance {
    glm::mat4 model{1};
    glm::vec4 material{1};
    glm::vec4 extra{0};
  };
  // A range of instances drawn by one call.
  struct Range {
    std::size_t offset = 0;  // in bytes
    int count = 0;
  };
  static constexpr int kPerDraw = 128;
  // The name of the uniform block in the shaders, and its binding point.
  static constexpr const char* kBlock = "Instances";

  InstanceBuffer();
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  // The GLSL of the block, for shaders that draw instances.
  static const char* Glsl();
  // Connects a program's block to the buffer's binding point.
  static void Connect(unsigned program);

  void Clear() { bytes_.clear(); }
  // Adds instances to be drawn together; more than kPerDraw go in several ranges.
  void Add(const std::vector<Instance>& instances, std::vector<Range>& ranges);
  // Sends what was added to the GPU (once a frame, before the draws).
  void Upload();
  // Makes a range the one the next draw reads.
  void Bind(const Range& range) const;

 private:
  unsigned buffer_ = 0;
  std::size_t alignment_ = 256;
  std::vector<unsigned char> bytes_;
};

}  // namespace sp
