#include "backend/http_server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "backend/backend.h"
#include "backend/request.h"
#include "platform/json_text.h"

namespace talvocar::backend {
namespace {

constexpr unsigned kIdleSeconds = 15;
constexpr unsigned kMaxConnections = 8192;
/// A body that is too large is still read to its end, and dropped, or its sender would not hear the answer. Beyond
/// this size that courtesy ends.
constexpr std::size_t kMaxDrainedBytes = std::size_t{32} * 1024 * 1024;

/// The body of a request as it comes in.
struct Upload {
  std::string body;
  std::size_t received = 0;
};

std::string_view Header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

std::string BearerToken(MHD_Connection* connection) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header(Header(connection, MHD_HTTP_HEADER_AUTHORIZATION));
  return strncasecmp(header.c_str(), kScheme.data(), kScheme.size()) == 0 ? header.substr(kScheme.size()) : "";
}

MHD_Result Reply(MHD_Connection* connection, WireAnswer answer) {
  MHD_Response* response =
      MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
  const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
  MHD_destroy_response(response);
  return queued;
}

WireAnswer TooLarge() { return ErrorAnswer(kStatusTooLarge, "the body is too large"); }

WireAnswer Answer(const HttpServer::Handler& handler, const WireRequest& request) {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    std::cerr << "A request failed: " << error.what() << '\n';
    return ErrorAnswer(kStatusStorageFailed, "the storage failed");
  }
}

/// Called once for the headers of a request, once for each piece of its body, and once at its end.
MHD_Result OnRequest(void* handler, MHD_Connection* connection, const char* path, const char* method,
                     const char* /*version*/, const char* piece, std::size_t* piece_size, void** state) {
  if (!*state) {
    *state = std::make_unique<Upload>().release();
    const std::int64_t announced = ParseInteger(Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH)).value_or(0);
    return std::cmp_greater(announced, kMaxDrainedBytes) ? Reply(connection, TooLarge()) : MHD_YES;
  }
  Upload& upload = *static_cast<Upload*>(*state);
  if (const std::size_t size = std::exchange(*piece_size, 0); size > 0) {
    upload.received += size;
    if (upload.received <= kMaxBodyBytes) upload.body.append(piece, size);
    return upload.received <= kMaxDrainedBytes ? MHD_YES : MHD_NO;
  }
  if (upload.received > kMaxBodyBytes) return Reply(connection, TooLarge());
  if (std::string_view(method) != "POST") return Reply(connection, ErrorAnswer(kStatusWrongMethod, "use POST"));
  const WireRequest request{path, BearerToken(connection), std::move(upload.body)};
  return Reply(connection, Answer(*static_cast<HttpServer::Handler*>(handler), request));
}

void OnRequestEnded(void* /*context*/, MHD_Connection* /*connection*/, void** state,
                    MHD_RequestTerminationCode /*reason*/) {
  delete static_cast<Upload*>(std::exchange(*state, nullptr));
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> Resolve(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  std::string host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::int64_t number = ParseInteger(port).value_or(-1);
  if (!std::in_range<std::uint16_t>(number) || getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
    throw std::runtime_error(address + " is not a HOST:PORT of this machine");
  }
  return {found, freeaddrinfo};
}

}  // namespace

HttpServer::HttpServer(const std::string& address, Handler handler)
    : handler_(std::move(handler)), daemon_(nullptr, MHD_stop_daemon) {
  const auto local = Resolve(address);
  const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | (local->ai_family == AF_INET6 ? MHD_USE_IPv6 : MHD_NO_FLAG);
  // A thread for each core, each watching its share of the connections, so that requests are answered side by side.
  const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  daemon_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, OnRequest, &handler_,      //
                                 MHD_OPTION_SOCK_ADDR, local->ai_addr,                  //
                                 MHD_OPTION_THREAD_POOL_SIZE, threads,                  //
                                 MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,           //
                                 MHD_OPTION_CONNECTION_LIMIT, kMaxConnections,          //
                                 MHD_OPTION_NOTIFY_COMPLETED, OnRequestEnded, nullptr,  //
                                 MHD_OPTION_END));
  if (!daemon_) throw std::runtime_error("cannot listen on " + address);
}

int HttpServer::port() const { return MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace talvocar::backend
