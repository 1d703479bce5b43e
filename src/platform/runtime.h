#pragma once

#include <chrono>
#include <string>

#include "platform/chance.h"

namespace talvocar {

/// A moment of the calendar, to the millisecond.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline WallTime SystemTime() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

/// What the application asks of the device it runs on.
class Runtime {
 public:
  virtual ~Runtime() = default;

  virtual WallTime Now() const = 0;
  virtual Chance& chance() = 0;

  /// Names the platform and its version. It begins with "AND" on Android and with "IOS" on iOS.
  virtual std::string VersionText() const = 0;

  virtual void OpenInBrowser(const std::string& address) = 0;
};

}  // namespace talvocar
