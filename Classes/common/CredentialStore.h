// Where the player's password is kept between runs: never in the plain preferences, never
// in a log. The platform links its own protected store in at start (on the phone the Java
// side's, through the bridge); until then, and on the desktop host, a file of the writable
// folder that only its user may read or write (mode 0600). Main thread.
//
//   credentials::put(credentials::kPassword, password);
//   const std::string saved = credentials::get(credentials::kPassword);
#pragma once

#include <functional>
#include <string>

namespace credentials {

inline constexpr char kPassword[] = "password";
// The desktop store's file in the writable folder.
inline constexpr char kFileName[] = "credentials.json";

struct Store {
    // "" when nothing is stored under the key.
    std::function<std::string(const std::string& key)> get;
    // False when the value could not be kept.
    std::function<bool(const std::string& key, const std::string& value)> put;
};

// Replaces the store; an empty one goes back to the file store.
void setStore(Store store);

std::string get(const std::string& key);
bool put(const std::string& key, const std::string& value);

// The file store itself (used while no platform store is linked).
std::string fileGet(const std::string& key);
bool filePut(const std::string& key, const std::string& value);

} // namespace credentials
