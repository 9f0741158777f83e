/*
 * Opens save records as JSON files in one directory and writes them back whole. Opening checks the
 * name, makes the directory, tries a write beside the record and then reads what is there; the
 * record handed out saves through a temporary file renamed over the real one. A folder that cannot
 * be written still gives a record, but one that refuses each save and says why. Bytes that cannot
 * be parsed are copied aside before an empty record is handed out in their place.
 */
#include "platform/core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/save_record.h"

namespace lk {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string sysError() { return std::strerror(errno); }

// Writes all of `bytes` to a new file at `path`; for a store that must outlive
// a power cut, also makes sure they are on the device before returning.
bool writeDurable(const std::string& path, const std::string& bytes, int extraFlags, Durability durability,
                  std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
  // With O_EXCL this fails when the name is already there. It returns without the unlink that the
  // later failures do, so the existing file stays.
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
    // A short write is normal: if 4096 of 10000 bytes go out, the next round offers the remaining
    // 5904 from offset 4096.
    done += static_cast<size_t>(n);
  }
  if (durability == Durability::OnDevice && ::fsync(fd) != 0) {
    why = "cannot flush " + path + " to the device: " + sysError();
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  // Some file systems report a failed write only at close, so a failure here counts as a failed
  // write and the file is removed.
  if (::close(fd) != 0) {
    why = "cannot close " + path + ": " + sysError();
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

// fsync on a file does not cover its name in the directory. After a rename the directory needs a
// flush of its own, or a power cut could bring the old record back. Errors are ignored, as the new
// record is already in place by then.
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

class FileRecord : public JsonRecord {
 public:
  FileRecord(std::string dir, Durability durability, std::string path, std::string tmp, json obj,
             std::string readOnlyWhy = {})
      : JsonRecord(std::move(obj)),
        dir_(std::move(dir)),
        durability_(durability),
        path_(std::move(path)),
        tmp_(std::move(tmp)),
        readOnlyWhy_(std::move(readOnlyWhy)) {}

  std::string location() const override { return path_; }
  bool writable() const override { return readOnlyWhy_.empty(); }

 protected:
  // The order matters: the whole text must be in the temporary file, and flushed for a durable
  // store, before the rename gives it the record's name. A failure before that point leaves the
  // old record as it was.
  bool persist(const std::string& text, std::string* error) override {
    if (!readOnlyWhy_.empty()) {
      if (error) *error = "cannot save " + path_ + " (" + readOnlyWhy_ + "); progress is kept until the game closes";
      return false;
    }
    std::string why;
    if (!writeDurable(tmp_, text, O_TRUNC, durability_, why)) {
      if (error) *error = "cannot save " + path_ + " (" + why + "); progress is kept until the game closes";
      return false;
    }
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
      // The error text is taken before the unlink, which may set errno itself.
      std::string e = sysError();
      ::unlink(tmp_.c_str());
      if (error) *error = "cannot save " + path_ + " (cannot replace it: " + e + "); progress is kept until the game closes";
      return false;
    }
    if (durability_ == Durability::OnDevice) syncDirectory(dir_);
    return true;
  }

 private:
  std::string dir_;
  Durability durability_;
  std::string path_, tmp_;
  std::string readOnlyWhy_;  // why the folder cannot be written; empty when it can
};

// Keeps an unreadable record's bytes in the first free `<file>.unreadable-N`,
// or in an earlier copy that already holds exactly these bytes.
bool keepFileAside(const std::string& path, const std::string& bytes, Durability durability, std::string& copy,
                   std::string& why) {
  auto read = [](const std::string& candidate, std::string& old) {
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return AsidePlace::Free;
    return readWhole(candidate, old) ? AsidePlace::Holds : AsidePlace::Taken;
  };
  auto create = [durability](const std::string& candidate, const std::string& b, bool& taken, std::string& w) {
    if (writeDurable(candidate, b, O_EXCL, durability, w)) return true;
    taken = errno == EEXIST;
    return false;
  };
  return keepAside(path, bytes, read, create, copy, why);
}

}  // namespace

FileStore::FileStore(std::string directory, Durability durability)
    : dir_(std::move(directory)), durability_(durability) {}

// Names go into file names as they stand, so '.' and '/' are refused: "../other" fails at its
// first character, while "slot_1" passes.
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
  // In the record's own folder, since rename cannot cross file systems. Record names cannot hold a
  // dot, so a temporary such as ".slot.json.tmp" never clashes with another record.
  std::string tmp = (fs::path(dir_) / ("." + name + ".json.tmp")).string();

  // Find out now whether saving can work at all, rather than at the first
  // level solved. A folder that can be read but not written still gives the
  // player their progress: the record is read and kept in memory.
  std::string readOnlyWhy;
  if (!writeDurable(tmp, "", O_TRUNC, durability_, readOnlyWhy)) {
    readOnlyWhy = "the save folder " + dir_ + " cannot be written: " + readOnlyWhy;
  } else {
    ::unlink(tmp.c_str());
  }
  auto record = [&](json values) {
    return std::make_unique<FileRecord>(dir_, durability_, path, tmp, std::move(values), readOnlyWhy);
  };
  auto warn = [&](const std::string& text) {
    if (!warning) return;
    if (!warning->empty()) *warning += " ";
    *warning += text;
  };
  if (!readOnlyWhy.empty()) warn(readOnlyWhy + "; progress is kept until the game closes.");

  struct stat sb;
  if (::stat(path.c_str(), &sb) != 0) {
    // Only a missing file counts as a first start. Any other failure, such as a folder that may
    // not be searched, must not pass for an empty record, or the next save could replace progress
    // that is still on disk.
    if (errno != ENOENT) return fail("cannot read the save record " + path + ": " + sysError());
    return record(json::object());  // first start
  }
  if (!S_ISREG(sb.st_mode)) return fail("the save record " + path + " is not a regular file");
  std::string bytes;
  if (!readWhole(path, bytes)) return fail("cannot read the save record " + path + ": " + sysError());

  RecordRead r = readRecord(bytes, path);
  if (!r.problem.empty()) {
    std::string copy, why;
    // The copy has to exist before an empty record is handed out, because the first save through
    // that record renames over the unreadable file. When no copy can be kept, opening fails
    // instead.
    if (!keepFileAside(path, bytes, durability_, copy, why)) {
      return fail("the save record " + path + " cannot be read (" + r.problem +
                  ") and no copy of it could be kept (" + why + "); it is left untouched");
    }
    warn(unreadableWarning(path, r.problem, copy));
    return record(json::object());
  }
  if (!r.warning.empty()) warn(r.warning);
  return record(std::move(r.values));
}

}  // namespace lk
