// Where the player's password is kept between runs: never in the plain preferences, never
// in a log, never in the clear on the disk. The platform links its own protected store in
// at start (on the phone the Java side's key store, through the bridge); until then, and on
// the desktop, the desktop's (the session's secret service, else a file sealed under a key
// of the user's config folder: desktop/SecretStore.h). Main thread.
//
// Earlier versions kept the values in the clear, in "credentials.json" of the writable
// folder: at the first use such a file is read once, its values go to the store in use,
// and it is deleted once they all are kept there.
//
//   credentials::put(credentials::kPassword, password);
//   const std::string saved = credentials::get(credentials::kPassword);
#pragma once

#include <functional>
#include <string>

namespace credentials {

inline constexpr char kPassword[] = "password";
// The clear store of earlier versions, in the writable folder.
inline constexpr char kClearFileName[] = "credentials.json";

struct Store {
    // "" when nothing is stored under the key.
    std::function<std::string(const std::string& key)> get;
    // False when the value could not be kept.
    std::function<bool(const std::string& key, const std::string& value)> put;
};

// Replaces the store; an empty one goes back to the desktop's.
void setStore(Store store);

std::string get(const std::string& key);
bool put(const std::string& key, const std::string& value);

// The desktop's store itself (used while no platform store is linked).
std::string desktopGet(const std::string& key);
bool desktopPut(const std::string& key, const std::string& value);

} // namespace credentials
