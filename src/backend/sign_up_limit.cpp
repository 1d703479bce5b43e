/*
 * Limits sign-ups with one fixed window per counted address, held in a map for lookup and a queue
 * for age. Both change together under the mutex, and ended windows go before the new sign-up is
 * judged.
 */
#include "backend/sign_up_limit.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace talvocar::backend {
namespace {

constexpr std::chrono::hours kWindow{1};
constexpr std::size_t kPrefixBytes = 8;

}  // namespace

std::string CountedAddress(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
  // An IPv4 address written as IPv6 stays whole.
  constexpr std::array<unsigned char, 12> kMappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  // The first eight bytes of this prefix are zeros, so cutting to 64 bits would put all such IPv4
  // addresses under one count.
  if (std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), bytes.begin())) return address;
  std::fill(bytes.begin() + kPrefixBytes, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
  return std::string(text.data()) + "/64";
}

bool SignUpLimit::Allow(const std::string& address, WallTime now) {
  const std::lock_guard lock(mutex_);
  ForgetEnded(now);
  const std::string counted = CountedAddress(address);
  const auto found = windows_.find(counted);
  if (found != windows_.end()) {
    // A refusal changes neither count nor start, so retrying does not lengthen the wait.
    if (found->second.count >= per_hour_) return false;
    ++found->second.count;
    return true;
  }
  if (windows_.size() >= kMostAddresses) ForgetOldest();
  windows_.emplace(counted, Window{now, 1});
  opened_.push_back(counted);
  return true;
}

void SignUpLimit::ForgetEnded(WallTime now) {
  while (!opened_.empty() && windows_.at(opened_.front()).start + kWindow <= now) ForgetOldest();
}

void SignUpLimit::ForgetOldest() {
  // Erased first, since the key is the queue's front element.
  windows_.erase(opened_.front());
  opened_.pop_front();
}

}  // namespace talvocar::backend
