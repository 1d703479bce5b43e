#include "platform/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <span>

namespace talvocar {
namespace {

std::string Hexadecimal(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

/// Fetched once for the process: fetching it for each hash, as the one-call digest does, takes locks that every thread
/// shares.
const EVP_MD* Sha256() {
  static EVP_MD* const kind = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return kind;
}

}  // namespace

std::string RandomUuid() {
  std::array<unsigned char, 16> bytes{};
  // Going on without entropy would hand out one and the same password to everybody.
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) std::abort();
  bytes[6] = 0x40 | (bytes[6] & 0x0F);
  bytes[8] = 0x80 | (bytes[8] & 0x3F);
  std::string text = Hexadecimal(bytes);
  for (const int dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
  return text;
}

std::string HashSecret(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
  if (!Sha256() || !EVP_Digest(secret.data(), secret.size(), hash.data(), nullptr, Sha256(), nullptr)) std::abort();
  return Hexadecimal(hash);
}

bool SameSecret(std::string_view a, std::string_view b) {
  const std::string hash = HashSecret(a);
  return CRYPTO_memcmp(hash.data(), HashSecret(b).data(), hash.size()) == 0;
}

}  // namespace talvocar
