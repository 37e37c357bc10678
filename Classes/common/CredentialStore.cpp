#include "common/CredentialStore.h"

#include "desktop/SecretStore.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace credentials {

namespace {

Store& linkedStore()
{
    static Store store;
    return store;
}

std::string clearFilePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kClearFileName;
}

bool storeValue(const std::string& key, const std::string& value)
{
    if (linkedStore().put)
        return linkedStore().put(key, value);
    return desktopPut(key, value);
}

std::string storedValue(const std::string& key)
{
    if (linkedStore().get)
        return linkedStore().get(key);
    return desktopGet(key);
}

// The clear file of earlier versions: its values move to the store in use (a value that
// store already holds is newer and stays), then the file goes. While any value could not
// be kept the file stays, to be tried again at the next use: nothing is lost.
void moveClearFile()
{
    const std::string path = clearFilePath();
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0)
        return;
    std::string text;
    if (S_ISREG(info.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    std::vector<std::pair<std::string, std::string>> values;
    if (!doc.HasParseError() && doc.IsObject()) {
        for (auto& member : doc.GetObject()) {
            if (member.value.IsString())
                values.emplace_back(std::string(member.name.GetString(), member.name.GetStringLength()),
                    std::string(member.value.GetString(), member.value.GetStringLength()));
        }
    } else {
        engine::log("credentials: the clear store of an earlier version holds no values; it is removed");
    }
    bool kept = true;
    for (const auto& [key, value] : values) {
        if (storedValue(key).empty())
            kept = storeValue(key, value) && kept;
    }
    if (!kept) {
        engine::log("credentials: the clear store of an earlier version stays until its values are kept");
        return;
    }
    if (::unlink(path.c_str()) != 0)
        engine::log("credentials: cannot remove the clear store of an earlier version (errno %d)", errno);
    else if (!values.empty())
        engine::log("credentials: the values of an earlier version's clear store are now kept protected");
}

} // namespace

void setStore(Store store)
{
    linkedStore() = std::move(store);
}

std::string get(const std::string& key)
{
    moveClearFile();
    return storedValue(key);
}

bool put(const std::string& key, const std::string& value)
{
    moveClearFile();
    return storeValue(key, value);
}

std::string desktopGet(const std::string& key)
{
    return desktopsecrets::get(key);
}

bool desktopPut(const std::string& key, const std::string& value)
{
    return desktopsecrets::put(key, value);
}

} // namespace credentials
