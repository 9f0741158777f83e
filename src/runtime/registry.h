// Maps class names of the library to behaviour: a Clip subclass, or a
// table-driven component configured per class. A class with art and no entry
// here is a plain clip that shows its art.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class Clip;

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Clip>()>;

  void add(const std::string& className, Factory f) { factories_[className] = std::move(f); }
  bool has(const std::string& className) const { return factories_.count(className) != 0; }
  // A new clip of the class's behaviour, or a plain clip when none is registered.
  std::unique_ptr<Clip> make(const std::string& className) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace lk
