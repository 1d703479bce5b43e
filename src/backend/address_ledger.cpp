/*
 * Counts what each address holds under one mutex and refuses what would pass a limit. A member
 * pointer tells the shared counting code whether to move connections or requests. A RequestClaim
 * gives back its request and bytes when destroyed, so the ledger must outlive it.
 */
#include "backend/address_ledger.h"

#include <memory>

namespace talvocar::backend {

bool AddressLedger::Open(const std::string& address) { return Count(address, &Share::connections, max_connections_); }

void AddressLedger::Close(const std::string& address) { Uncount(address, &Share::connections); }

bool AddressLedger::StartRequest(const std::string& address) { return Count(address, &Share::requests, max_requests_); }

void AddressLedger::EndRequest(const std::string& address) { Uncount(address, &Share::requests); }

bool AddressLedger::Count(const std::string& address, int Share::*counter, int most) {
  const std::scoped_lock lock(mutex_);
  Share& share = shares_[address];
  if (share.*counter >= most) {
    // The lookup may have just made this entry, as when the limit is 0, and a refusal must not
    // leave it behind.
    ForgetIfEmpty(address);
    return false;
  }
  ++(share.*counter);
  return true;
}

void AddressLedger::Uncount(const std::string& address, int Share::*counter) {
  const std::scoped_lock lock(mutex_);
  --(shares_[address].*counter);
  ForgetIfEmpty(address);
}

AddressLedger::Holding AddressLedger::Hold(const std::string& address, std::ptrdiff_t bytes) {
  const std::scoped_lock lock(mutex_);
  Share& share = shares_[address];
  // Negative bytes wrap round as unsigned and still subtract: 100 held and -40 give 60.
  const std::size_t held = share.bytes + bytes;
  Holding holding = Holding::kAllowed;
  if (bytes > 0 && held > max_bytes_) holding = Holding::kAddressFull;
  if (bytes > 0 && total_bytes_ + bytes > max_total_bytes_) holding = Holding::kServerFull;
  if (holding == Holding::kAllowed) {
    share.bytes = held;
    total_bytes_ += bytes;
  }
  // Comes last, since it may erase the entry that share refers to.
  ForgetIfEmpty(address);
  return holding;
}

// The caller must hold mutex_, which the same thread can't lock again here.
void AddressLedger::ForgetIfEmpty(const std::string& address) {
  const auto found = shares_.find(address);
  if (found == shares_.end()) return;
  const Share& share = found->second;
  if (share.connections <= 0 && share.requests <= 0 && share.bytes == 0) shares_.erase(found);
}

std::unique_ptr<RequestClaim> RequestClaim::Start(AddressLedger& ledger, const std::string& address) {
  if (!ledger.StartRequest(address)) return nullptr;
  return std::unique_ptr<RequestClaim>(new RequestClaim(ledger, address));
}

RequestClaim::~RequestClaim() {
  // This can't be refused, since both limits are checked only for positive bytes.
  ledger_.Hold(address_, -static_cast<std::ptrdiff_t>(bytes_));
  ledger_.EndRequest(address_);
}

}  // namespace talvocar::backend
