#include "engine/platform/FileUtils.h"

#include "engine/base/Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

#ifndef QV_DEFAULT_RESOURCE_ROOT
#define QV_DEFAULT_RESOURCE_ROOT "Resources"
#endif

namespace engine {

namespace {

std::string withSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

bool readWhole(const std::string& path, std::string& out)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string data;
    char buffer[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return false;
    out = std::move(data);
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, const void* data, size_t size)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    bool ok = true;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file's content.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        log("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    std::error_code error;
    setWritablePath((fs::current_path(error) / "writable").string());
    m_resourceRoot = withSlash(QV_DEFAULT_RESOURCE_ROOT);
    resetSearch();
}

void FileUtils::setWritablePath(const std::string& path)
{
    m_writablePath = withSlash(path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    m_resourceRoot = withSlash(path);
    resetSearch();
}

void FileUtils::resetSearch()
{
    m_searchPaths = { m_resourceRoot };
    m_resolutionOrder = { "" };
}

bool FileUtils::isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::resolveSearchPath(const std::string& path) const
{
    return withSlash(isAbsolutePath(path) ? path : m_resourceRoot + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.clear();
    bool hasRoot = false;
    for (const std::string& path : paths) {
        m_searchPaths.push_back(resolveSearchPath(path));
        hasRoot = hasRoot || m_searchPaths.back() == m_resourceRoot;
    }
    if (!hasRoot)
        m_searchPaths.push_back(m_resourceRoot);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    const std::string resolved = resolveSearchPath(path);
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), resolved);
    else
        m_searchPaths.push_back(resolved);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders)
{
    m_resolutionOrder.clear();
    for (const std::string& folder : folders)
        m_resolutionOrder.push_back(folder.empty() ? folder : withSlash(folder));
    if (m_resolutionOrder.empty())
        m_resolutionOrder.push_back("");
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return std::string();
    if (isAbsolutePath(name))
        return name;
    std::error_code error;
    for (const std::string& searchPath : m_searchPaths) {
        for (const std::string& resolution : m_resolutionOrder) {
            std::string candidate = searchPath + resolution + name;
            if (fs::is_regular_file(candidate, error))
                return candidate;
        }
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& name) const
{
    std::error_code error;
    const std::string path = fullPathForFilename(name);
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FileUtils::isDirectoryExist(const std::string& name) const
{
    std::error_code error;
    if (name.empty())
        return false;
    if (isAbsolutePath(name))
        return fs::is_directory(name, error);
    for (const std::string& searchPath : m_searchPaths) {
        for (const std::string& resolution : m_resolutionOrder) {
            if (fs::is_directory(searchPath + resolution + name, error))
                return true;
        }
    }
    return false;
}

long FileUtils::getFileSize(const std::string& name) const
{
    std::error_code error;
    const std::string path = fullPathForFilename(name);
    if (path.empty())
        return -1;
    const auto size = fs::file_size(path, error);
    return error ? -1 : static_cast<long>(size);
}

bool FileUtils::getContents(const std::string& name, std::string& out) const
{
    const std::string path = fullPathForFilename(name);
    return !path.empty() && readWhole(path, out);
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string text;
    getContents(name, text);
    return text;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const
{
    std::string bytes;
    getContents(name, bytes);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::string FileUtils::writablePathFor(const std::string& path) const
{
    return isAbsolutePath(path) ? path : m_writablePath + path;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const
{
    return !path.empty() && writeFileAtomically(writablePathFor(path), text.data(), text.size());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const
{
    return !path.empty() && writeFileAtomically(writablePathFor(path), data.data(), data.size());
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty())
        return false;
    const std::string target = writablePathFor(path);
    std::error_code error;
    fs::create_directories(target, error);
    return fs::is_directory(target, error);
}

bool FileUtils::removeFile(const std::string& path) const
{
    if (path.empty())
        return false;
    const std::string target = writablePathFor(path);
    std::error_code error;
    if (!fs::is_regular_file(target, error))
        return false;
    return fs::remove(target, error) && !error;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const
{
    if (oldPath.empty() || newPath.empty())
        return false;
    return std::rename(writablePathFor(oldPath).c_str(), writablePathFor(newPath).c_str()) == 0;
}

bool FileUtils::renameFile(
    const std::string& folder, const std::string& oldName, const std::string& newName) const
{
    const std::string base = withSlash(folder);
    return renameFile(base + oldName, base + newName);
}

} // namespace engine
