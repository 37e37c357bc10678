/*
 * Builds the two kinds of request body, form fields and multipart, and checks and cuts file names.
 * For multipart, addText and addPicture write a part's header lines and pass them to addPart,
 * which puts the boundary in front and guards the capacity; finish then adds the closing boundary.
 * The part count decides how a boundary is written, and headers must announce the same one.
 */
#include "network/WebForm.h"

#include "common/VoiceLinks.h"

namespace webform {

namespace {

// Has to repeat the text of kBoundary, or the receiver would not recognise the end of the body.
const char kClosing[] = "\r\n--2389jhrwfjsjd9823--";

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.' || c == '~';
}

} // namespace

std::string percentEncode(const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The unsigned type matters: a signed byte above 127 would give a negative index into kHex. A
    // space, 0x20, becomes %20, and each byte of a multi-byte character is encoded separately.
    for (unsigned char c : value) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool isPlainFileName(const std::string& name)
{
    // One rule for every name that arrives from the network: the voice files' check.
    return voice::isSafeFileName(name);
}

std::string lastPathPart(const std::string& address)
{
    size_t slash = address.rfind('/');
    // "a/b/57.png" gives "57.png"; an address ending in a slash gives an empty name.
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

void appendField(std::string& body, const char* name, const std::string& value)
{
    // Written before the first field too. The field name goes in unencoded, so it must need no
    // encoding.
    body += '&';
    body += name;
    body += '=';
    body += percentEncode(value);
}

bool MultipartBody::addText(const std::string& name, const std::string& value)
{
    std::string head = "Content-Disposition: form-data; name=\"" + name + "\"\r\n";
    head += "Content-Type: text/plain; charset=UTF-8\r\n\r\n";
    return addPart(head, value.data(), value.size());
}

bool MultipartBody::addPicture(const std::vector<char>& bytes)
{
    const std::string head = "Content-Disposition: form-data; name=\"filedata\"; filename=\"image.jpg\"\r\n"
                             "Content-Type: image/jpeg\r\n\r\n";
    return addPart(head, bytes.data(), bytes.size());
}

bool MultipartBody::addPart(const std::string& head, const char* data, size_t length)
{
    // From the second part on, the line break in front ends the previous part's data and belongs
    // to the boundary.
    const std::string opening
        = m_parts == 0 ? std::string("--") + kBoundary + "\r\n" : std::string("\r\n--") + kBoundary + "\r\n";
    const size_t needed = opening.size() + head.size() + length;
    // The closing boundary must still fit behind every part taken.
    if (m_body.size() + needed + sizeof(kClosing) - 1 > kCapacity)
        return false;
    m_body += opening;
    m_body += head;
    m_body.append(data, length);
    ++m_parts;
    return true;
}

std::string MultipartBody::finish() const
{
    if (m_parts == 0)
        return std::string("--") + kBoundary + "--";
    // Returns a copy with the ending and leaves m_body open, so calling it twice does not close
    // the body twice.
    return m_body + kClosing;
}

std::vector<std::string> MultipartBody::headers()
{
    return {
        "Accept: image/gif, image/pjpeg, */*",
        std::string("Content-Type: multipart/form-data; boundary=") + kBoundary,
        "Accept-Encoding: gzip,deflate",
        "Accept-Charset:utf-8;q=0.7,*;q=0.3",
        "Expect:",
    };
}

} // namespace webform
