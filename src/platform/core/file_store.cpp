#include "platform/core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/text_checks.h"

namespace lk {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string sysError() { return std::strerror(errno); }

const char* typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false value";
    case json::value_t::array: return "list";
    case json::value_t::object: return "nested object";
    case json::value_t::binary: return "binary value";
    default: return "value";
  }
}

// Writes all of `bytes` to a new file at `path` and makes sure they are on
// the device before returning.
bool writeDurable(const std::string& path, const std::string& bytes, int extraFlags, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
  if (fd < 0) {
    why = "cannot create " + path + ": " + sysError();
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = "cannot write " + path + ": " + (n < 0 ? sysError() : std::string("nothing written"));
      ::close(fd);
      ::unlink(path.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    why = "cannot flush " + path + " to the device: " + sysError();
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    why = "cannot close " + path + ": " + sysError();
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

class FileRecord : public StoreRecord {
 public:
  FileRecord(std::string dir, std::string path, std::string tmp, json obj, std::string readOnlyWhy = {})
      : dir_(std::move(dir)),
        path_(std::move(path)),
        tmp_(std::move(tmp)),
        obj_(std::move(obj)),
        readOnlyWhy_(std::move(readOnlyWhy)) {}

  std::optional<StoreValue> get(const std::string& key) const override {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    auto it = obj_.find(key);
    if (it == obj_.end()) return std::nullopt;
    if (it->is_string()) return StoreValue{it->get<std::string>()};
    if (it->is_number()) return StoreValue{it->get<double>()};
    return std::nullopt;
  }

  bool set(const std::string& key, const StoreValue& value, std::string* error) override {
    // A value JSON cannot hold is kept for this run only, so it never blocks
    // the saving of the others.
    std::string bad;
    if (!validUtf8(key)) bad = "the key is not valid UTF-8 text";
    if (const auto* s = std::get_if<std::string>(&value); s && !validUtf8(*s)) bad = "the text is not valid UTF-8";
    if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) bad = "the number is not finite";
    if (!bad.empty()) {
      unsaved_[key] = value;
      if (error) *error = "cannot save \"" + key + "\" in " + path_ + ": " + bad + "; it is kept until the game closes";
      return false;
    }
    unsaved_.erase(key);
    if (const auto* s = std::get_if<std::string>(&value)) {
      obj_[key] = *s;
    } else {
      double d = std::get<double>(value);
      // Whole numbers are written as such, the way a person would read them.
      if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0)
        obj_[key] = static_cast<int64_t>(d);
      else
        obj_[key] = d;
    }
    return write(error);
  }

  std::string location() const override { return path_; }
  bool writable() const override { return readOnlyWhy_.empty(); }

 private:
  bool write(std::string* error) {
    if (!readOnlyWhy_.empty()) {
      if (error) *error = "cannot save " + path_ + " (" + readOnlyWhy_ + "); progress is kept until the game closes";
      return false;
    }
    std::string text;
    try {
      text = obj_.dump(2) + "\n";
    } catch (const std::exception& e) {
      if (error) *error = "cannot save " + path_ + ": " + e.what();
      return false;
    }
    std::string why;
    if (!writeDurable(tmp_, text, O_TRUNC, why)) {
      if (error) *error = "cannot save " + path_ + " (" + why + "); progress is kept until the game closes";
      return false;
    }
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
      std::string e = sysError();
      ::unlink(tmp_.c_str());
      if (error) *error = "cannot save " + path_ + " (cannot replace it: " + e + "); progress is kept until the game closes";
      return false;
    }
    syncDirectory(dir_);
    return true;
  }

  std::string dir_, path_, tmp_;
  json obj_;
  std::string readOnlyWhy_;  // why the folder cannot be written; empty when it can
  std::map<std::string, StoreValue> unsaved_;
};

// Keeps an unreadable record's bytes in the first free `<file>.unreadable-N`,
// or in an earlier copy that already holds exactly these bytes.
bool keepAside(const std::string& path, const std::string& bytes, std::string& copy, std::string& why) {
  for (int n = 1; n < 10000; ++n) {
    std::string candidate = path + ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(candidate, ec)) {
      std::string old;
      if (readWhole(candidate, old) && old == bytes) {
        copy = candidate;
        return true;
      }
      continue;
    }
    if (writeDurable(candidate, bytes, O_EXCL, why)) {
      copy = candidate;
      return true;
    }
    if (errno == EEXIST) continue;
    return false;
  }
  why = "too many earlier copies beside " + path;
  return false;
}

}  // namespace

FileStore::FileStore(std::string directory) : dir_(std::move(directory)) {}

bool FileStore::validRecordName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::unique_ptr<StoreRecord> FileStore::open(const std::string& name, std::string* error, std::string* warning) {
  auto fail = [&](const std::string& msg) -> std::unique_ptr<StoreRecord> {
    if (error) *error = msg;
    return nullptr;
  };
  if (!validRecordName(name)) {
    return fail("bad save record name \"" + name +
                "\": use 1 to 64 letters, digits, '_' or '-' so the record stays inside " + dir_);
  }
  if (dir_.empty()) return fail("no directory given for save record \"" + name + "\"");

  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec || !fs::is_directory(dir_, ec)) {
    return fail("cannot make the save directory " + dir_ + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way")));
  }
  std::string path = (fs::path(dir_) / (name + ".json")).string();
  std::string tmp = (fs::path(dir_) / ("." + name + ".json.tmp")).string();

  // Find out now whether saving can work at all, rather than at the first
  // level solved. A folder that can be read but not written still gives the
  // player their progress: the record is read and kept in memory.
  std::string readOnlyWhy;
  if (!writeDurable(tmp, "", O_TRUNC, readOnlyWhy)) {
    readOnlyWhy = "the save folder " + dir_ + " cannot be written: " + readOnlyWhy;
  } else {
    ::unlink(tmp.c_str());
  }
  auto record = [&](json values) {
    return std::make_unique<FileRecord>(dir_, path, tmp, std::move(values), readOnlyWhy);
  };
  auto warn = [&](const std::string& text) {
    if (!warning) return;
    if (!warning->empty()) *warning += " ";
    *warning += text;
  };
  if (!readOnlyWhy.empty()) warn(readOnlyWhy + "; progress is kept until the game closes.");

  json obj = json::object();
  struct stat sb;
  if (::stat(path.c_str(), &sb) != 0) {
    if (errno != ENOENT) return fail("cannot read the save record " + path + ": " + sysError());
    return record(std::move(obj));  // first start
  }
  if (!S_ISREG(sb.st_mode)) return fail("the save record " + path + " is not a regular file");
  std::string bytes;
  if (!readWhole(path, bytes)) return fail("cannot read the save record " + path + ": " + sysError());

  // Anything the reader does not expect makes the record unreadable, never
  // the game unable to start.
  std::string problem, depthWhy;
  if (bytes.empty()) {
    problem = "the file is empty";
  } else if (bytes.size() > kMaxRecordBytes) {
    problem = "it is " + std::to_string(bytes.size()) + " bytes long, far more than a save record holds";
  } else if (!jsonDepthWithin(bytes, kMaxJsonDepth, depthWhy)) {
    problem = "in it " + depthWhy;
  } else {
    try {
      json parsed = json::parse(bytes);
      if (parsed.is_object()) {
        obj = std::move(parsed);
      } else {
        problem = std::string("it holds a JSON ") + parsed.type_name() + ", not an object of named values";
      }
    } catch (const json::parse_error& e) {
      problem = std::string("it is not valid JSON (") + e.what() + ")";
    } catch (const json::out_of_range& e) {
      problem = std::string("it holds a number out of range (") + e.what() + ")";
    } catch (const std::exception& e) {
      problem = std::string("it cannot be read (") + e.what() + ")";
    }
  }

  if (!problem.empty()) {
    std::string copy, why;
    if (!keepAside(path, bytes, copy, why)) {
      return fail("the save record " + path + " cannot be read (" + problem +
                  ") and no copy of it could be kept (" + why + "); it is left untouched");
    }
    warn("the save record " + path + " cannot be read: " + problem + ". It was copied to " + copy +
         " and the game starts from a new record.");
    return record(json::object());
  }

  std::string odd;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (it->is_string() || it->is_number()) continue;
    odd += (odd.empty() ? "" : ", ") + ("\"" + it.key() + "\" (a " + typeName(*it) + ")");
  }
  if (!odd.empty()) {
    warn("the save record " + path + " has values the game does not read: " + shortened(odd, 200) +
         "; they are kept as they are");
  }
  return record(std::move(obj));
}

}  // namespace lk
