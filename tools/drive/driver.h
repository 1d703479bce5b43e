#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/http_transport.h"
#include "host/stage_painter.h"
#include "main/headless.h"

namespace talvocar {

/// Carries out the driver's commands; docs/driver.md lists them.
class Driver {
 public:
  /// `network` is the transport in use if it is the HTTP one, whose answers take real time; else null.
  Driver(Headless& headless, HttpTransport* network) : headless_(headless), network_(network) {}

  /// Returns the answer, one line of JSON.
  std::string Run(std::string_view line);

 private:
  /// What went wrong, if anything did.
  using Fault = std::optional<std::string>;

  Fault Act(std::string_view command, std::string_view argument);
  Fault AtPoint(std::string_view argument, void (Stage::*event)(Point));
  Fault Type(std::string_view text);
  Fault Wait(std::string_view argument);
  Fault Focus(std::string_view argument);
  Fault Shoot(std::string_view file);

  Headless& headless_;
  HttpTransport* network_;
  bool server_is_slow_ = false;
  std::optional<StagePainter> painter_;  ///< Made for the first picture: most runs need no fonts.
};

}  // namespace talvocar
