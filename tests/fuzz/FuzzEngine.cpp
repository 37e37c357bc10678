#include "FuzzEngine.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzzengine {

namespace {

std::string& folder()
{
    static std::string path;
    return path;
}

void removeFolder()
{
    std::error_code error;
    if (!folder().empty())
        std::filesystem::remove_all(folder(), error);
}

} // namespace

const std::string& start()
{
    if (!folder().empty())
        return folder();
    // In memory when the system offers it: a file rewritten on every run costs a disk
    // flush on ext4 and would slow the file fuzzers a hundredfold.
    std::error_code error;
    const char* base = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/qv-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    folder() = pattern + "/";
    std::atexit(removeFolder);

    engine::setConsoleEcho(false);
    engine::setConsoleSink([](const std::string&) {});
    engine::FileUtils::getInstance()->setWritablePath(folder());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Clock::getInstance()->setManual(true);
    engine::GLView* view = engine::GLView::createWithRect("Quorvane", engine::Rect(0, 0, 360, 640), 1);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60);
    return folder();
}

void step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine::Director::getInstance()->mainLoop();
}

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void removeFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace fuzzengine
