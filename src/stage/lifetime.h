#pragma once

#include <memory>

namespace talvocar {

/// Lets a pending call find out whether the object that it concerns is still there.
class Lifetime {
 public:
  /// Expires when the lifetime ends.
  using Watch = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Watch watch() const { return token_; }
  bool ended() const { return token_ == nullptr; }

  /// Ends it before its destruction does.
  void End() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace talvocar
