#pragma once

#include <map>
#include <string>

#include "platform/json_fwd.h"

namespace talvocar {

/// Named records that last from one run to the next.
class LocalStore {
 public:
  virtual ~LocalStore() = default;

  /// Always a record: an empty one if none is stored or it cannot be read. Its values may be anything.
  virtual Json Read(const std::string& name) = 0;

  /// Replaces the record whole, or not at all.
  virtual void Write(const std::string& name, const Json& record) = 0;
};

/// A store that lasts as long as the object, for tests and benchmarks.
class MemoryStore final : public LocalStore {
 public:
  Json Read(const std::string& name) override;
  void Write(const std::string& name, const Json& record) override;

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace talvocar
