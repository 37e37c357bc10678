// A fresh temporary folder as the engine's writable path for the length of a test.
#pragma once

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Base fixture: derived tests run with the folder in place and find it in m_folder.
class WritableFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char pattern[] = "/tmp/qv-base-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_previous = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(m_folder);
    }
    void TearDown() override
    {
        // The old path goes back before the folder is deleted.
        engine::FileUtils::getInstance()->setWritablePath(m_previous);
        // With an error code remove_all does not throw when it fails.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    // A file that cannot be opened reads as an empty string.
    std::string readFile(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_folder;

private:
    std::string m_previous;
};
