#pragma once
// Base of everything a Handle can point at (scene objects and components). Each tracked thing
// holds a slot in the global handle table; the slot's generation changes when the thing is gone,
// so every handle to it reads empty from then on and never dangles.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/core/BlockPool.h"

namespace sp {

struct HandleId {
  std::uint32_t index = 0;  // 0 is the empty handle
  std::uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Scene objects and components are made and freed by the thousand with every scene: they live
  // in the block pool. An over-aligned one comes from the general allocator.
  static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    BlockPool::Release(block, size);
  }
  static void* operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* block, std::size_t /*size*/, std::align_val_t align) noexcept {
    ::operator delete(block, align);
  }

  HandleId Id() const { return id_; }
  // True while handles to this thing resolve (false once it was destroyed or asked to be).
  bool IsAlive() const { return Resolve(id_) == this; }

  // Resolves a handle id to the living thing, or nullptr. Inline, since the game resolves
  // handles many times a frame.
  static Tracked* Resolve(HandleId id) {
    if (id.index == 0 || id.index >= slotCount_) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

  // A slot of the handle table.
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
  };

 protected:
  // Makes every handle to this thing read empty at once (the thing itself may live on until the
  // end of the frame).
  void Untrack();

 private:
  // Where the handle table (Tracked.cpp) keeps its slots now, so that resolving needs no call;
  // constant-initialised, so a handle resolved before any thing exists reads empty.
  static inline const Slot* slots_ = nullptr;
  static inline std::uint32_t slotCount_ = 0;
  friend struct HandleTable;

  HandleId id_;
};

}  // namespace sp
