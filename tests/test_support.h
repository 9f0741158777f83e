// Helpers for tests that run the game on content of their own: a copy of
// the shipped content with some level files (and library files) replaced.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/driver.h"

namespace lk::testing {

// The shipped content directory.
std::string shippedContent();

// A fresh copy of the shipped content in a temporary directory, with
// levels/level_NNN.json replaced by the given JSON text for each level
// number, and library files added or replaced (file name -> JSON text).
// The directory is removed when the returned object goes.
class ContentCopy {
 public:
  ContentCopy(const std::map<int, std::string>& levels, const std::map<std::string, std::string>& library = {});
  ~ContentCopy();
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// Runs a driver script on the given content; returns the driver's result.
tools::DriverResult runScript(const std::string& contentDir, const std::string& script);

}  // namespace lk::testing
