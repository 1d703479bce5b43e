#pragma once

#include "platform/runtime.h"

namespace talvocar {

/// The real clock, real chance and the player's browser.
class SystemRuntime final : public Runtime {
 public:
  WallTime Now() const override { return SystemTime(); }
  Chance& chance() override { return chance_; }
  std::string VersionText() const override;
  void OpenInBrowser(const std::string& address) override;

 private:
  Chance chance_ = Chance::FromEntropy();
};

}  // namespace talvocar
