#include "runtime/handle.h"

namespace lk {

std::vector<HandleTable::Slot>& HandleTable::slots() {
  static std::vector<Slot> s(1);  // slot 0 is never used, so a zero index is always null
  return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
  static std::vector<uint32_t> f;
  return f;
}

ClipHandle HandleTable::acquire(Clip* c) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t i;
  if (!f.empty()) {
    i = f.back();
    f.pop_back();
  } else {
    i = static_cast<uint32_t>(s.size());
    s.push_back(Slot{});
  }
  s[i].clip = c;
  return ClipHandle(i, s[i].gen);
}

void HandleTable::release(ClipHandle h) {
  auto& s = slots();
  if (h.index_ == 0 || h.index_ >= s.size() || s[h.index_].gen != h.gen_) return;
  s[h.index_].clip = nullptr;
  // Generations skip 0 so that a default handle never matches a slot.
  if (++s[h.index_].gen == 0) s[h.index_].gen = 1;
  freeList().push_back(h.index_);
}

Clip* HandleTable::resolve(uint32_t index, uint32_t gen) {
  auto& s = slots();
  if (index == 0 || index >= s.size() || s[index].gen != gen) return nullptr;
  return s[index].clip;
}

size_t HandleTable::liveCount() { return slots().size() - 1 - freeList().size(); }

Clip* ClipHandle::get() const { return HandleTable::resolve(index_, gen_); }

}  // namespace lk
