#include "common/CredentialStore.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace credentials {

namespace {

Store& linkedStore()
{
    static Store store;
    return store;
}

std::string filePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

// The stored object; an empty one when the file is missing or not an object.
void readAll(rapidjson::Document& doc)
{
    std::string text;
    const std::string path = filePath();
    if (engine::FileUtils::getInstance()->isFileExist(path))
        engine::FileUtils::getInstance()->getContents(path, text);
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject())
        doc.SetObject();
}

// Written to a new file of mode 0600 that then replaces the old one, so the secret is
// never readable by others, not even for a moment.
bool writeAll(const std::string& text)
{
    const std::string path = filePath();
    const std::string partial = path + ".new";
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        engine::log("credentials: cannot write the store (errno %d)", errno);
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || std::rename(partial.c_str(), path.c_str()) != 0) {
        ::unlink(partial.c_str());
        engine::log("credentials: cannot write the store");
        return false;
    }
    return true;
}

} // namespace

void setStore(Store store)
{
    linkedStore() = std::move(store);
}

std::string get(const std::string& key)
{
    if (linkedStore().get)
        return linkedStore().get(key);
    return fileGet(key);
}

bool put(const std::string& key, const std::string& value)
{
    if (linkedStore().put)
        return linkedStore().put(key, value);
    return filePut(key, value);
}

std::string fileGet(const std::string& key)
{
    rapidjson::Document doc;
    readAll(doc);
    auto member = doc.FindMember(key.c_str());
    if (member == doc.MemberEnd() || !member->value.IsString())
        return std::string();
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

bool filePut(const std::string& key, const std::string& value)
{
    rapidjson::Document doc;
    readAll(doc);
    rapidjson::Value name(key.c_str(), static_cast<rapidjson::SizeType>(key.size()), doc.GetAllocator());
    rapidjson::Value text(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), doc.GetAllocator());
    auto member = doc.FindMember(name);
    if (member != doc.MemberEnd())
        member->value = text;
    else
        doc.AddMember(name, text, doc.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return writeAll(std::string(buffer.GetString(), buffer.GetSize()));
}

} // namespace credentials
