#pragma once

#include <string>
#include <string_view>

namespace talvocar {

/// A version 4 UUID that nobody can guess. It never comes from `Chance`, whose sequence can be seeded.
std::string RandomUuid();

/// SHA-256 in hexadecimal: the only form in which the back-end keeps a secret.
std::string HashSecret(std::string_view secret);

/// Compares in a time that tells nothing about where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace talvocar
