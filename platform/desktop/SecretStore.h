// The desktop's protected store of the player's secrets, by name. One of two roads, chosen
// at the first use in a run:
//   - the session's secret service (through libsecret), when the session offers a message
//     bus and a service answers on it;
//   - else a sealed file in the writable folder: every value in one JSON object, sealed
//     with AES-256-GCM under a random key that a file of its own keeps in the user's config
//     folder ($XDG_CONFIG_HOME/quorvane, else ~/.config/quorvane), apart from the data.
//     Both files are readable and writable by their user only (mode 0600).
// A store that cannot be read (a damaged file, a lost key, a service that fails) reads as
// empty, with a console line; the next put starts it afresh. Main thread.
//
//   desktopsecrets::put("password", typed);
//   const std::string saved = desktopsecrets::get("password");
#pragma once

#include <string>

namespace desktopsecrets {

enum class Road { kSecretService, kSealedFile };

// In the writable folder.
inline constexpr char kSealedFileName[] = "credentials.sealed";
// In the key folder.
inline constexpr char kKeyFileName[] = "credentials.key";

// "" when nothing is stored under the name or the store cannot be read.
std::string get(const std::string& name);
// False when the value could not be kept.
bool put(const std::string& name, const std::string& value);

// The road of this run (chosen now when not yet).
Road road();
// The folder the sealed file's key is kept in (ends with '/').
std::string keyFolder();

// Tests: another key folder ("" goes back to the user's config folder), and whether the
// secret service may be asked at all. Each makes the next use choose the road again.
void setKeyFolder(const std::string& folder);
void allowSecretService(bool allowed);

} // namespace desktopsecrets
