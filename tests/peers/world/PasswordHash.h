// Salted password hashes (PBKDF2 with HMAC-SHA-256) and the random bytes of salts, tokens
// and codes, from the system's cryptographic generator.
#pragma once

#include <string>

namespace world {

std::string randomBytes(size_t count);
std::string hashPassword(const std::string& password, const std::string& salt, int iterations);
// In constant time.
bool samePasswordHash(const std::string& a, const std::string& b);
// SHA-256 of a login token: the store keeps only that.
std::string tokenDigest(const std::string& token);

} // namespace world
