// While alive, a fresh temporary folder is the engine's writable folder, for tests without the
// kit (which has one of its own). Without it their text logs and configuration folders went to
// the default one in the test's working folder, which every test of that folder shares as
// CTest runs them side by side.
#pragma once

#include "engine/platform/FileUtils.h"
#include "kit/TempFolder.h"

#include <string>

namespace engine::testkit {

class TempWritableFolder {
public:
    TempWritableFolder()
        : m_previous(FileUtils::getInstance()->getWritablePath())
    {
        if (m_folder.isValid())
            FileUtils::getInstance()->setWritablePath(m_folder.path());
    }
    ~TempWritableFolder() { FileUtils::getInstance()->setWritablePath(m_previous); }
    TempWritableFolder(const TempWritableFolder&) = delete;
    TempWritableFolder& operator=(const TempWritableFolder&) = delete;

    bool isValid() const { return m_folder.isValid(); }

private:
    TempFolder m_folder { "qv-writable" };
    std::string m_previous;
};

} // namespace engine::testkit
