#include "runtime/headless.h"

namespace lk {

namespace {

class MemoryRecord : public StoreRecord {
 public:
  MemoryRecord(std::map<std::string, StoreValue>& data, std::string name) : data_(data), name_(std::move(name)) {}
  std::optional<StoreValue> get(const std::string& key) const override {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& key, const StoreValue& value, std::string*) override {
    data_[key] = value;
    return true;
  }
  std::string location() const override { return "memory:" + name_; }

 private:
  std::map<std::string, StoreValue>& data_;
  std::string name_;
};

}  // namespace

std::unique_ptr<StoreRecord> MemoryStore::open(const std::string& name, std::string* error, std::string*) {
  if (failOpen) {
    if (error) *error = "memory store set to fail";
    return nullptr;
  }
  return std::make_unique<MemoryRecord>(records[name], name);
}

}  // namespace lk
