/*
 * Keeps named secrets on one of two roads and sends get and put to it. road() makes the choice and
 * caches it in State until a setter clears it. On the sealed road a get reads the file, loads the
 * key, unseals and parses the JSON; a put does the same, changes one entry, then seals and
 * replaces the whole file. Key and sealed file are both written beside their target and put in
 * place in one step. State and the read-change-write of a put take no lock, so calls must stay on
 * one thread.
 */
#include "desktop/SecretStore.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <libsecret/secret.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktopsecrets {

namespace {

constexpr size_t kKeyBytes = 32; // AES-256
// Each seal draws a new random nonce and stores it in the file: GCM loses its protection when a
// nonce is used twice under one key.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// The sealed file's first bytes, also bound into the seal: another format is refused.
constexpr char kMagic[] = "QVS1";
// Leaves out the terminating zero: sizeof gives 5 for these four characters, so 4 bytes are
// written and compared.
constexpr size_t kMagicBytes = sizeof kMagic - 1;

// The settings and the road they led to. The road is a cached answer that holds only for the
// settings it was chosen under.
struct State {
    std::string keyFolder; // "" = the user's config folder
    bool serviceAllowed = true;
    std::optional<Road> road;
};

State& state()
{
    static State s;
    return s;
}

// A secret's bytes are overwritten before their memory goes back.
void wipe(std::string& text)
{
    // clear() alone need not touch the old bytes, and a plain memset before it could be optimised
    // away; OPENSSL_cleanse is not.
    if (!text.empty())
        OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

// Overwrites its text on every way out of a scope, early returns included. A copy taken from text
// is a string of its own and is not covered.
struct Wiped {
    std::string text;
    ~Wiped() { wipe(text); }
};

// Lets callers append a name directly. An empty folder stays empty, because a lone "/" would mean
// the root folder.
std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// Tries XDG_CONFIG_HOME, then HOME, then the password database. "/cfg" in the first gives
// "/cfg/quorvane/"; "/home/u" in the second gives "/home/u/.config/quorvane/". The result is ""
// when none names a folder, and loadKey then stops.
std::string userConfigFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // The base directory rules take only an absolute path.
    if (config && config[0] == '/')
        return withSlash(config) + "quorvane/";
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] == '/' ? home : "";
    if (base.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
            base = user->pw_dir;
    }
    return base.empty() ? std::string() : withSlash(base) + ".config/quorvane/";
}

std::string sealedPath()
{
    // The name is appended without a separator, so the writable path has to end with one.
    return engine::FileUtils::getInstance()->getWritablePath() + kSealedFileName;
}

// Nothing when the file is missing or unreadable.
std::optional<std::string> readFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        // A signal that arrives before any byte is read is no failure; the read is simply tried
        // again.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            // Half a secret is not handed out: what was gathered is overwritten before the failure
            // is returned.
            wipe(bytes);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // The stack buffer still holds the last bytes read, which for the key file is the key itself.
    OPENSSL_cleanse(buffer, sizeof buffer);
    return bytes;
}

// A new file of mode 0600 beside the path, complete on the disk; "" when it could not be
// written. The secret is never readable by others, not even for a moment. Its name is its
// own: another run writing the same file at the same moment must not remove or replace it
// between its writing and its placing, or the two could place one key and seal under another.
std::string writePartial(const std::string& path, const std::string& bytes)
{
    // mkostemp fills in the X's in place. The file is in the target's own folder because rename
    // and link work only within one file system.
    std::string partial = path + ".new-XXXXXX";
    const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
    if (fd < 0)
        return std::string();
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    size_t written = 0;
    // write may take fewer bytes than it is offered, so the loop goes on from where it stopped.
    // Any other end leaves written short, and the file then counts as incomplete.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    // fsync has to succeed before a caller puts the file in place; otherwise a power loss could
    // leave the final name on a file whose bytes never reached the disk.
    const bool complete = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete) {
        ::unlink(partial.c_str());
        return std::string();
    }
    return partial;
}

// rename swaps the file in one step, so a failure at any point leaves the old content under the
// path and a reader never meets a half-written file.
bool replaceFile(const std::string& path, const std::string& bytes)
{
    const std::string partial = writePartial(path, bytes);
    if (partial.empty() || std::rename(partial.c_str(), path.c_str()) != 0) {
        if (!partial.empty())
            ::unlink(partial.c_str());
        return false;
    }
    return true;
}

// --- the sealed file's key ------------------------------------------------------------

enum class KeyUse { kRead, kCreate };

// The key of the sealed file; nothing when there is none (and none was to be made).
std::optional<std::string> loadKey(KeyUse use)
{
    const std::string folder = keyFolder();
    if (folder.empty()) {
        engine::log("credentials: no config folder for the key (neither XDG_CONFIG_HOME nor HOME)");
        return std::nullopt;
    }
    const std::string path = folder + kKeyFileName;
    // No value means the file could not be read; a value of the wrong size means it is damaged.
    // That difference decides below between link and rename.
    std::optional<std::string> found = readFile(path);
    if (found && found->size() == kKeyBytes)
        return found;
    const bool damaged = found.has_value();
    if (found) {
        wipe(*found);
        engine::log("credentials: the key file %s is damaged", path.c_str());
    }
    // A read ends here: a key made now could not open what was sealed under an earlier one.
    if (use == KeyUse::kRead)
        return std::nullopt;

    // This overload does not throw. A folder that could not be made shows itself when writePartial
    // fails in it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ::chmod(folder.c_str(), S_IRWXU);
    Wiped key { std::string(kKeyBytes, '\0') };
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.text.data()), static_cast<int>(kKeyBytes)) != 1) {
        engine::log("credentials: no random bytes for a key");
        return std::nullopt;
    }
    const std::string partial = writePartial(path, key.text);
    if (partial.empty()) {
        engine::log("credentials: cannot write the key file %s (errno %d)", path.c_str(), errno);
        return std::nullopt;
    }
    // A damaged key is replaced; a missing one is made only if no other run made it first,
    // so that two runs never seal under two keys.
    bool placed = damaged ? std::rename(partial.c_str(), path.c_str()) == 0
                          : ::link(partial.c_str(), path.c_str()) == 0;
    // Saved at once, since the unlink below may change errno. After a link the unlink drops only
    // the spare name; after a rename that name is already gone.
    const int placeError = errno;
    ::unlink(partial.c_str());
    if (placed)
        return key.text;
    // link refuses to replace an existing file. If runs A and B both find no key and A links
    // first, B gets EEXIST, drops its own key and returns A's, so both seal under the same one.
    if (!damaged && placeError == EEXIST) {
        std::optional<std::string> other = readFile(path);
        if (other && other->size() == kKeyBytes)
            return other;
    }
    engine::log("credentials: cannot place the key file %s (errno %d)", path.c_str(), placeError);
    return std::nullopt;
}

// --- sealing --------------------------------------------------------------------------

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The pointer is good only while the string lives and keeps its size.
const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Lays out magic, nonce, ciphertext and tag in that order. A plain text of 50 bytes gives 4 + 12 +
// 50 + 16 = 82 bytes. Nothing is returned when the random source or a cipher step fails.
std::optional<std::string> seal(const std::string& plain, const std::string& key)
{
    std::string out(kMagic, kMagicBytes);
    std::string nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), static_cast<int>(kNonceBytes)) != 1)
        return std::nullopt;
    out += nonce;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // GCM output is as long as its input, so only the tag needs extra room.
    std::string body(plain.size() + kTagBytes, '\0');
    auto* cipher = reinterpret_cast<unsigned char*>(body.data());
    int length = 0;
    int finalLength = 0;
    // The order counts: cipher, nonce length, then key and nonce. The update with a null output
    // feeds in the magic as associated data, which the tag covers but which is not encrypted. The
    // next update overwrites length with the size of the ciphertext.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr)
            != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) != 1
        || EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(out), static_cast<int>(kMagicBytes))
            != 1
        || EVP_EncryptUpdate(context.get(), cipher, &length, bytesOf(plain), static_cast<int>(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(context.get(), cipher + length, &finalLength) != 1)
        return std::nullopt;
    const size_t sealedLength = static_cast<size_t>(length + finalLength);
    // The tag exists only after the final step, and goes directly behind the ciphertext.
    if (EVP_CIPHER_CTX_ctrl(
            context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), cipher + sealedLength)
        != 1)
        return std::nullopt;
    body.resize(sealedLength + kTagBytes);
    return out + body;
}

// Nothing when the seal does not hold (another key, a changed byte, a cut file).
std::optional<std::string> unseal(const std::string& sealed, const std::string& key)
{
    // The size test guards the subtraction below: for a file of 20 bytes, 20 - 4 - 12 - 16 would
    // wrap round to a huge length.
    if (sealed.size() < kMagicBytes + kNonceBytes + kTagBytes || sealed.compare(0, kMagicBytes, kMagic) != 0)
        return std::nullopt;
    // In a file of 82 bytes the nonce is bytes 4 to 15, the body 16 to 65 and the tag 66 to 81.
    const std::string nonce = sealed.substr(kMagicBytes, kNonceBytes);
    const size_t bodyLength = sealed.size() - kMagicBytes - kNonceBytes - kTagBytes;
    const auto* body = bytesOf(sealed) + kMagicBytes + kNonceBytes;
    std::string tag = sealed.substr(sealed.size() - kTagBytes);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string plain(bodyLength, '\0');
    int length = 0;
    int finalLength = 0;
    // Mirrors the steps of seal. The tag must be set before the final call, which is what checks
    // it; until that call returns 1 the bytes in plain are unproven.
    const bool opened = context
        && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr)
            == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(sealed), static_cast<int>(kMagicBytes))
            == 1
        && EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, body,
               static_cast<int>(bodyLength))
            == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data())
            == 1
        && EVP_DecryptFinal_ex(
               context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength)
            == 1;
    if (!opened) {
        // The updates may already have written decrypted bytes, which must not be used or left in
        // memory.
        wipe(plain);
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(length + finalLength));
    return plain;
}

// --- the sealed file's values -----------------------------------------------------------

using Values = std::map<std::string, std::string>;

// Overwrites the values only; the names are released as they are.
void wipe(Values& values)
{
    for (auto& entry : values)
        wipe(entry.second);
    values.clear();
}

struct WipedValues {
    Values values;
    ~WipedValues() { wipe(values); }
};

// The values of the sealed file: empty when there is none; nothing (with a console line)
// when it is there but cannot be opened.
std::optional<Values> readSealed()
{
    const std::string path = sealedPath();
    std::optional<std::string> sealed = readFile(path);
    if (!sealed)
        return Values();
    std::optional<std::string> key = loadKey(KeyUse::kRead);
    Wiped plain;
    if (key) {
        // Dropping the key after a failed unseal lets the one test below handle a missing key and
        // a wrong key alike.
        if (std::optional<std::string> opened = unseal(*sealed, *key))
            plain.text = std::move(*opened);
        else
            key.reset();
    }
    if (!key) {
        engine::log(
            "credentials: the sealed store %s cannot be opened (damaged, or its key is lost)", path.c_str());
        return std::nullopt;
    }
    rapidjson::Document doc;
    doc.Parse(plain.text.c_str(), plain.text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::log("credentials: the sealed store %s holds no values", path.c_str());
        return std::nullopt;
    }
    Values values;
    for (auto& member : doc.GetObject()) {
        // Other types are skipped, and since a put writes back only what was read here, they
        // vanish from the file at the next put. Explicit lengths keep a zero byte inside a name or
        // value. Of two members with the same name the later wins.
        if (member.value.IsString())
            values[std::string(member.name.GetString(), member.name.GetStringLength())]
                = std::string(member.value.GetString(), member.value.GetStringLength());
    }
    return values;
}

bool writeSealed(const Values& values)
{
    // Makes a key when none is usable. If that fails, nothing is written and the sealed file stays
    // as it was.
    std::optional<std::string> key = loadKey(KeyUse::kCreate);
    if (!key)
        return false;
    Wiped plain;
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (const auto& [name, value] : values) {
            writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
            writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
        plain.text.assign(buffer.GetString(), buffer.GetSize());
        // The buffer holds all the values in plain text, so it is overwritten before the block
        // ends and frees it.
        OPENSSL_cleanse(const_cast<char*>(buffer.GetString()), buffer.GetSize());
    }
    std::optional<std::string> sealed = seal(plain.text, *key);
    wipe(*key);
    if (!sealed || !replaceFile(sealedPath(), *sealed)) {
        engine::log("credentials: cannot write the sealed store %s (errno %d)", sealedPath().c_str(), errno);
        return false;
    }
    return true;
}

// Opens and parses the whole file for one name. Nothing is kept between calls, so a value written
// by another run is seen at the next get.
std::string sealedGet(const std::string& name)
{
    std::optional<Values> values = readSealed();
    if (!values)
        return std::string();
    // Moved into a wiping holder, so the other secrets are overwritten on return; the caller gets
    // a copy of its own.
    WipedValues all { std::move(*values) };
    auto found = all.values.find(name);
    return found == all.values.end() ? std::string() : found->second;
}

bool sealedPut(const std::string& name, const std::string& value)
{
    // A store that cannot be opened counts as empty here, and the write then replaces it. If a
    // file holding "a" and "b" has lost its key, putting "a" leaves a file with "a" alone.
    WipedValues all { readSealed().value_or(Values()) };
    all.values[name] = value;
    return writeSealed(all.values);
}

// --- the session's secret service ---------------------------------------------------------

const SecretSchema* schema()
{
    // Built once and kept for the whole run. The zeroed attributes after the first mark the end of
    // the list.
    static const SecretSchema kSchema = [] {
        SecretSchema s {};
        s.name = "com.zemrafi.quorvane.Credential";
        // With this flag the schema's name is part of each lookup, so a change to it or to the
        // attribute's name would hide items stored before.
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "name";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &kSchema;
}

// Takes over the error and frees it, so the caller must not touch it afterwards. Null is accepted
// and gives "unknown error".
std::string describe(GError* error)
{
    std::string text = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    return text;
}

// Whether the session names a message bus at all: without one, asking would only make
// the library try to start a bus of its own.
bool sessionOffersBus()
{
    // A non-empty address is enough; whether something answers there is left to serviceAnswers.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info { };
    // Without an address, a socket at the usual place in the runtime folder counts; a plain file
    // of that name does not.
    return runtime && runtime[0] == '/' && ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0
        && S_ISSOCK(info.st_mode);
}

bool serviceAnswers()
{
    if (!sessionOffersBus()) {
        engine::log("credentials: the session offers no message bus; the sealed file keeps the secrets");
        return false;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!service) {
        engine::log("credentials: no secret service (%s); the sealed file keeps the secrets",
            describe(error).c_str());
        return false;
    }
    // Only the answer mattered. The reference received is given back, and later calls go through
    // libsecret's password functions.
    g_object_unref(service);
    return true;
}

std::string serviceGet(const std::string& name)
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "name", name.c_str(), nullptr);
    if (error) {
        if (found)
            secret_password_free(found);
        engine::log("credentials: the secret service did not answer (%s)", describe(error).c_str());
        return std::string();
    }
    // No error and no password means nothing is stored under the name, so no console line is
    // written.
    if (!found)
        return std::string();
    std::string value = found;
    // Overwrites the text before freeing it, which is why the value is copied out first.
    secret_password_free(found);
    return value;
}

bool servicePut(const std::string& name, const std::string& value)
{
    GError* error = nullptr;
    const std::string label = "Quorvane " + name;
    // An item with the same attributes is replaced, so a name keeps one value. The label is only
    // what a keyring manager displays; lookups go by the attribute.
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
        value.c_str(), nullptr, &error, "name", name.c_str(), nullptr);
    // The error may be null when stored is false, a case describe covers.
    if (!stored || error) {
        engine::log("credentials: the secret service did not keep the value (%s)", describe(error).c_str());
        return false;
    }
    return true;
}

} // namespace

Road road()
{
    State& s = state();
    if (!s.road) {
        // The service is not asked at all when it is not allowed. Once chosen, the road stays: if
        // the service fails later, its calls fail and do not turn to the sealed file.
        s.road = s.serviceAllowed && serviceAnswers() ? Road::kSecretService : Road::kSealedFile;
    }
    return *s.road;
}

std::string keyFolder()
{
    const State& s = state();
    return s.keyFolder.empty() ? userConfigFolder() : withSlash(s.keyFolder);
}

// The key is not moved along: a file sealed under the former folder's key opens only if the new
// folder holds the same key.
void setKeyFolder(const std::string& folder)
{
    state().keyFolder = folder;
    state().road.reset();
}

// Carries nothing across: a secret stored in the service is not found on the sealed road after a
// switch.
void allowSecretService(bool allowed)
{
    state().serviceAllowed = allowed;
    state().road.reset();
}

std::string get(const std::string& name)
{
    if (road() == Road::kSecretService)
        return serviceGet(name);
    return sealedGet(name);
}

// Writes to the chosen road only; a failure there is returned and not tried again on the other.
bool put(const std::string& name, const std::string& value)
{
    if (road() == Road::kSecretService)
        return servicePut(name, value);
    return sealedPut(name, value);
}

} // namespace desktopsecrets
