#pragma once
// Base of everything a Handle can point at (scene objects and components). Each tracked thing
// holds a slot in the global handle table; the slot's generation changes when the thing is gone,
// so every handle to it reads empty from then on and never dangles.
#include <cstdint>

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

  HandleId Id() const { return id_; }
  // True while handles to this thing resolve (false once it was destroyed or asked to be).
  bool IsAlive() const;

  // Resolves a handle id to the living thing, or nullptr.
  static Tracked* Resolve(HandleId id);

 protected:
  // Makes every handle to this thing read empty at once (the thing itself may live on until the
  // end of the frame).
  void Untrack();

 private:
  HandleId id_;
};

}  // namespace sp
