/*
 * Builds clips from factories keyed by exact class name, and lists those names in sorted order.
 */
#include "runtime/registry.h"

#include "runtime/clip.h"

namespace lk {

std::unique_ptr<Clip> ClassRegistry::make(const std::string& className) const {
  auto it = factories_.find(className);
  // An empty factory would throw when called, so it yields a plain clip too.
  if (it == factories_.end() || !it->second) return std::make_unique<Clip>();
  return it->second();
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [n, f] : factories_) out.push_back(n);
  return out;
}

}  // namespace lk
