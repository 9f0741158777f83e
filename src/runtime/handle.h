// Weak handles to clips: an index and a generation. Anything that outlives a
// call (a delayed call, a tween, a listener on the stage) holds one of these,
// never a raw pointer; a handle to a discarded clip resolves to null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lk {

class Clip;

class ClipHandle {
 public:
  ClipHandle() = default;
  Clip* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ClipHandle& o) const { return index_ == o.index_ && gen_ == o.gen_; }
  bool operator!=(const ClipHandle& o) const { return !(*this == o); }
  bool isNull() const { return gen_ == 0; }

 private:
  friend class HandleTable;
  ClipHandle(uint32_t i, uint32_t g) : index_(i), gen_(g) {}
  uint32_t index_ = 0;
  uint32_t gen_ = 0;  // 0 never names a live clip
};

// Process-wide table of live clips. The game runs on one thread.
class HandleTable {
 public:
  static ClipHandle acquire(Clip* c);
  static void release(ClipHandle h);
  static Clip* resolve(uint32_t index, uint32_t gen);
  static size_t liveCount();

 private:
  struct Slot {
    Clip* clip = nullptr;
    uint32_t gen = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

}  // namespace lk
