// The local store on disk: one JSON file per record in a directory of the
// player's own. Writes replace the file atomically, so a crash or a full disk
// leaves either the old record or the new one, never half of each; a file
// that cannot be read is kept aside, never overwritten.
#pragma once

#include <memory>
#include <string>

#include "platform/core/save_record.h"
#include "runtime/services.h"

namespace lk {

// Whether a finished write waits until the bytes are on the device. A
// player's save does: progress must survive a power cut. A scratch store that
// is thrown away when the process ends (the scenario driver's) need not.
enum class Durability { OnDevice, UntilExit };

class FileStore : public Store {
 public:
  explicit FileStore(std::string directory, Durability durability = Durability::OnDevice);

  // The record lives in DIR/<name>.json. Names are letters, digits, '_' and
  // '-' only, so a record can never reach outside the directory. Fails (null,
  // with `error`) when the name is bad or the directory cannot be made or
  // written; then nothing on disk has been touched.
  std::unique_ptr<StoreRecord> open(const std::string& name, std::string* error, std::string* warning) override;

  const std::string& directory() const { return dir_; }
  // A record longer than this is not one the game wrote: it is kept aside.
  static constexpr size_t kMaxRecordBytes = lk::kMaxRecordBytes;
  static bool validRecordName(const std::string& name);

 private:
  std::string dir_;
  Durability durability_;
};

}  // namespace lk
