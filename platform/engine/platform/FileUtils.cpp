#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    std::error_code error;
    setWritablePath((fs::current_path(error) / "writable").string());
}

void FileUtils::setWritablePath(const std::string& path)
{
    m_writablePath = path;
    if (m_writablePath.empty() || m_writablePath.back() != '/')
        m_writablePath += '/';
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

} // namespace engine
