#include "platform/gl/InstanceBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace sp {

InstanceBuffer::InstanceBuffer() {
  glGenBuffers(1, &buffer_);
  GLint alignment = 0;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  alignment_ = static_cast<std::size_t>(std::max(alignment, 16));
}

InstanceBuffer::~InstanceBuffer() {
  glDeleteBuffers(1, &buffer_);
}

const char* InstanceBuffer::Glsl() {
  return R"(
struct Instance {
  mat4 model;
  vec4 material;
  vec4 extra;
};
layout(std140) uniform Instances {
  Instance instances[128];
};
)";
}

void InstanceBuffer::Connect(unsigned program) {
  const GLuint block = glGetUniformBlockIndex(program, kBlock);
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, 0);
}

void InstanceBuffer::Add(const std::vector<Instance>& instances, std::vector<Range>& ranges) {
  static_assert(sizeof(Instance) == 96, "the layout of the shader's block (std140)");
  for (std::size_t first = 0; first < instances.size(); first += kPerDraw) {
    const std::size_t count = std::min<std::size_t>(kPerDraw, instances.size() - first);
    const std::size_t offset = (bytes_.size() + alignment_ - 1) / alignment_ * alignment_;
    bytes_.resize(offset + count * sizeof(Instance));
    std::memcpy(bytes_.data() + offset, &instances[first], count * sizeof(Instance));
    ranges.push_back({offset, static_cast<int>(count)});
  }
}

void InstanceBuffer::Upload() {
  if (bytes_.empty()) return;
  // Room for a whole block after the last range's start (see Bind).
  bytes_.resize(bytes_.size() + kPerDraw * sizeof(Instance));
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes_.size()), bytes_.data(),
               GL_STREAM_DRAW);
}

void InstanceBuffer::Bind(const Range& range) const {
  // A whole block's size is bound: browsers refuse a draw whose range is smaller than the block.
  glBindBufferRange(GL_UNIFORM_BUFFER, 0, buffer_, static_cast<GLintptr>(range.offset),
                    static_cast<GLsizeiptr>(kPerDraw * sizeof(Instance)));
}

}  // namespace sp
