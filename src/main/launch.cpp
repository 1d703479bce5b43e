/*
 * Holds what the program needs around its start: version, error report and choice of back-end.
 */
#include "main/launch.h"

#include <cstdlib>
#include <iostream>

#include "backend/embedded_transport.h"
#include "host/http_transport.h"

namespace talvocar {

std::string_view ProgramVersion() { return TALVOCAR_VERSION; }

// Returns the status instead of exiting, so that the caller's objects are still destroyed in
// order.
int Fail(std::string_view program, std::string_view fault) {
  std::cerr << program << ": " << fault << '\n';
  return EXIT_FAILURE;
}

std::unique_ptr<Transport> ConnectBackend(const Settings& settings, const std::filesystem::path& data_folder,
                                          Runtime& runtime) {
  // An empty address selects the embedded back-end, whose two files share one folder.
  if (!settings.server_url.empty()) {
    return std::make_unique<HttpTransport>(settings.server_url, BackendClient::kPatience, settings.ca_certificates);
  }
  return std::make_unique<backend::EmbeddedTransport>(data_folder / "backend.db", runtime,
                                                      data_folder / "backend-settings.json");
}

}  // namespace talvocar
