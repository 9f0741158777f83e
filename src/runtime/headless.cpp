/*
 * Keeps store records in memory: opening a name gives a record working directly on the store's map
 * for it, so writable records of one name share their values.
 */
#include "runtime/headless.h"

namespace lk {

namespace {

class MemoryRecord : public StoreRecord {
 public:
  MemoryRecord(std::map<std::string, StoreValue>& data, std::string name, bool readOnly)
      : data_(data), name_(std::move(name)), readOnly_(readOnly) {}
  std::optional<StoreValue> get(const std::string& key) const override {
    if (auto u = unsaved_.find(key); u != unsaved_.end()) return u->second;
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& key, const StoreValue& value, std::string* error) override {
    if (readOnly_) {
      // The value still reads back through this record, ahead of the stored one, but a record
      // opened later won't see it.
      unsaved_[key] = value;
      if (error) *error = "the memory store is read-only";
      return false;
    }
    data_[key] = value;
    return true;
  }
  std::string location() const override { return "memory:" + name_; }
  bool writable() const override { return !readOnly_; }

 private:
  // Points into the store's `records`, so the store must outlive the record; opening other names
  // is harmless, since std::map never moves its elements.
  std::map<std::string, StoreValue>& data_;
  std::string name_;
  bool readOnly_;
  std::map<std::string, StoreValue> unsaved_;  // what a read-only record holds for this run
};

}  // namespace

std::unique_ptr<StoreRecord> MemoryStore::open(const std::string& name, std::string* error, std::string*) {
  if (failOpen) {
    if (error) *error = "memory store set to fail";
    return nullptr;
  }
  return std::make_unique<MemoryRecord>(records[name], name, readOnly);
}

}  // namespace lk
