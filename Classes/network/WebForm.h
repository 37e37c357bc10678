// The two body shapes the web server takes: url-encoded forms ("gameid=1&name=value...")
// and multipart forms with one fixed boundary. Values are percent-encoded, so a value
// holding "&" or "=" stays one value and can never add or change a field.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace webform {

// Every byte except the unreserved ones (letters, digits, "-", "_", ".", "~") as "%XX".
std::string percentEncode(const std::string& value);

// A file or folder name that arrived from the network, usable inside one folder: not
// empty, no "/" or "\\", no "..", no control bytes.
bool isPlainFileName(const std::string& name);

// The part of an address after its last "/" (all of it when it has none).
std::string lastPathPart(const std::string& address);

// Appends "&name=value" with the value percent-encoded.
void appendField(std::string& body, const char* name, const std::string& value);

// A multipart body with the boundary "2389jhrwfjsjd9823", assembled in a buffer of at
// most kCapacity bytes: a part that does not fit is refused whole and the body stays
// valid without it.
class MultipartBody {
public:
    static constexpr const char* kBoundary = "2389jhrwfjsjd9823";
    static constexpr size_t kCapacity = 262144;

    // False (and nothing added) when the part would not fit.
    bool addText(const std::string& name, const std::string& value);
    bool addPicture(const std::vector<char>& bytes);
    bool isEmpty() const { return m_parts == 0; }
    // The parts and the closing boundary.
    std::string finish() const;

    // The header lines every multipart request carries, in order.
    static std::vector<std::string> headers();

private:
    bool addPart(const std::string& head, const char* data, size_t length);

    std::string m_body;
    int m_parts = 0;
};

} // namespace webform
