// Files as the engine sees them: the writable folder, search paths and whole-file
// reads and writes. Main thread, except the plain queries on paths.
#pragma once

#include <string>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Always ends with '/'. Tests point it at a temporary folder.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path);

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates every missing folder on the way; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;

private:
    FileUtils();
    std::string m_writablePath;
};

} // namespace engine
