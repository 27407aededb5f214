#include "platform/core/Tracked.h"

#include <limits>
#include <vector>

namespace sp {

// The global handle table. Slot 0 is never handed out, so a zero id is the empty handle. A slot's
// generation only ever grows, so an id that once went stale never resolves again.
struct HandleTable {
  using Slot = Tracked::Slot;
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> freeSlots;

  // Tells Tracked::Resolve where the slots are (after the list grew).
  void Publish() const {
    Tracked::slots_ = slots.data();
    Tracked::slotCount_ = static_cast<std::uint32_t>(slots.size());
  }
};

namespace {

HandleTable& Table() {
  // Never destroyed, so things that outlive static destruction still find it.
  static HandleTable* table = [] {
    auto* made = new HandleTable;
    made->Publish();
    return made;
  }();
  return *table;
}

}  // namespace

Tracked::Tracked() {
  HandleTable& table = Table();
  std::uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
    table.Publish();
  }
  HandleTable::Slot& slot = table.slots[index];
  ++slot.generation;
  slot.target = this;
  id_ = {index, slot.generation};
}

Tracked::~Tracked() {
  Untrack();
  HandleTable& table = Table();
  // A slot whose generation ran out is retired rather than wrapped around.
  if (table.slots[id_.index].generation != std::numeric_limits<std::uint32_t>::max())
    table.freeSlots.push_back(id_.index);
}

void Tracked::Untrack() {
  HandleTable::Slot& slot = Table().slots[id_.index];
  if (slot.generation == id_.generation && slot.target == this) {
    slot.target = nullptr;
    ++slot.generation;
  }
}

}  // namespace sp
