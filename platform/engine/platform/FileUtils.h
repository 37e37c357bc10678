// Files as the engine sees them: the resource root and its search-path list, the
// writable folder, and whole-file reads and writes. Main thread, except the plain
// queries on absolute paths.
//
// A relative name is looked up, for each search path in order and each resolution
// folder in order, as <search path>/<resolution folder>/<name>; relative search paths
// hang below the resource root, and the root itself is always searched last. Absolute
// names pass through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Always ends with '/'. Tests point it at a temporary folder.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(const std::string& path);

    // The folder of the shipped resources (the project's Resources/ by default).
    const std::string& getDefaultResourceRootPath() const { return m_resourceRoot; }
    void setDefaultResourceRootPath(const std::string& path);

    // Replaces the whole list; the resource root is appended when the list lacks it.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    // Each entry resolved (absolute, ending with '/'), in search order.
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setSearchResolutionsOrder(const std::vector<std::string>& folders);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return m_resolutionOrder; }
    // Back to the resource root alone, no resolution folders; the writable path stays.
    void resetSearch();

    static bool isAbsolutePath(const std::string& path);
    // The full path of the first match, "" when nothing matches.
    std::string fullPathForFilename(const std::string& name) const;

    // Relative names go through the search paths.
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;
    // -1 when the file cannot be found.
    long getFileSize(const std::string& name) const;

    // Whole-file reads through the search paths: "" / empty when the file is missing or
    // unreadable. getContents tells a missing file from an empty one.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    bool getContents(const std::string& name, std::string& out) const;

    // Writes and file operations never touch the resources: a relative path is taken
    // below the writable folder. Writes go to a temporary file that is then renamed over
    // the target, so an interrupted write leaves the old content whole.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    // Creates every missing folder on the way; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Moves oldPath to newPath, replacing a file already there.
    bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    // Renames a file inside one folder.
    bool renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const;

    // The writable-side form of a path (relative ones below the writable folder).
    std::string writablePathFor(const std::string& path) const;

private:
    FileUtils();
    std::string resolveSearchPath(const std::string& path) const;

    std::string m_writablePath;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionOrder;
};

// Writes bytes to path through a temporary file in the same folder and a rename; on any
// failure the target is untouched and the temporary file removed.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);

} // namespace engine
