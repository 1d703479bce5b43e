#include "backend/address_ledger.h"

namespace talvocar::backend {

bool AddressLedger::Open(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  Share& share = shares_[address];
  if (share.connections >= max_connections_) {
    ForgetIfEmpty(address);
    return false;
  }
  ++share.connections;
  return true;
}

void AddressLedger::Close(const std::string& address) {
  const std::scoped_lock lock(mutex_);
  --shares_[address].connections;
  ForgetIfEmpty(address);
}

bool AddressLedger::Hold(const std::string& address, std::ptrdiff_t bytes) {
  const std::scoped_lock lock(mutex_);
  Share& share = shares_[address];
  const std::size_t held = share.bytes + bytes;
  const bool allowed = bytes <= 0 || held <= max_bytes_;
  if (allowed) share.bytes = held;
  ForgetIfEmpty(address);
  return allowed;
}

void AddressLedger::ForgetIfEmpty(const std::string& address) {
  const auto found = shares_.find(address);
  if (found != shares_.end() && found->second.connections <= 0 && found->second.bytes == 0) shares_.erase(found);
}

}  // namespace talvocar::backend
