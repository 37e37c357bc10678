/*
 * Derives and compares secrets with OpenSSL, carrying them as raw bytes in std::string, so they
 * may hold zeros and are not printable text. Random bytes serve as salts and tokens; a password
 * with its salt and iteration count gives a 32-byte hash, which has to be derived with the same
 * two values to be compared again. A failed generator or derivation gives an empty string.
 */
#include "world/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace world {

std::string randomBytes(size_t count)
{
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(count)) != 1)
        return std::string();
    return bytes;
}

std::string hashPassword(const std::string& password, const std::string& salt, int iterations)
{
    std::string out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
            EVP_sha256(), static_cast<int>(out.size()), reinterpret_cast<unsigned char*>(&out[0]))
        != 1)
        return std::string();
    return out;
}

bool samePasswordHash(const std::string& a, const std::string& b)
{
    // The sizes must agree before CRYPTO_memcmp reads both buffers. Empty hashes are refused, so
    // two failed derivations do not count as a match.
    return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string tokenDigest(const std::string& token)
{
    std::string out(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(),
        reinterpret_cast<unsigned char*>(&out[0]));
    return out;
}

} // namespace world
