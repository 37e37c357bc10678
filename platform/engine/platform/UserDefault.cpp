#include "engine/platform/UserDefault.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

const char* const kHeader = "QVPREFS 1";

std::unique_ptr<UserDefault>& instanceSlot()
{
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

bool unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

std::string numberText(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    std::unique_ptr<UserDefault>& instance = instanceSlot();
    if (!instance) {
        instance.reset(new UserDefault());
        instance->load();
    }
    return instance.get();
}

void UserDefault::destroyInstance()
{
    instanceSlot().reset();
}

UserDefault::UserDefault()
    : m_path(FileUtils::getInstance()->getWritablePath() + fileName())
{
}

void UserDefault::load()
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(m_path, text))
        return; // no preferences stored yet
    if (!parse(text)) {
        m_values.clear();
        log("UserDefault: %s is corrupt; starting with no stored preferences", m_path.c_str());
    }
}

bool UserDefault::parse(const std::string& text)
{
    size_t position = 0;
    auto nextLine = [&](std::string& line) {
        if (position >= text.size())
            return false;
        const size_t end = text.find('\n', position);
        if (end == std::string::npos)
            return false; // every line of a whole file ends with a line feed
        line = text.substr(position, end - position);
        position = end + 1;
        return true;
    };

    std::string line;
    if (!nextLine(line) || line != kHeader)
        return false;
    while (nextLine(line)) {
        if (line.rfind("END ", 0) == 0) {
            char* end = nullptr;
            const unsigned long count = std::strtoul(line.c_str() + 4, &end, 10);
            return *end == '\0' && count == m_values.size() && position == text.size();
        }
        const size_t tab = line.find('\t');
        std::string key;
        std::string value;
        if (tab == std::string::npos || !unescape(line.substr(0, tab), key)
            || !unescape(line.substr(tab + 1), value))
            return false;
        m_values[key] = std::move(value);
    }
    return false; // no END line: the file was cut short
}

std::string UserDefault::serialize() const
{
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : m_values)
        text += escape(key) + "\t" + escape(value) + "\n";
    text += "END " + std::to_string(m_values.size()) + "\n";
    return text;
}

void UserDefault::store(const std::string& key, std::string value)
{
    auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value && !m_dirty)
        return;
    m_values[key] = std::move(value);
    m_dirty = true;
    flush();
}

bool UserDefault::flush()
{
    if (!m_dirty)
        return true;
    const std::string text = serialize();
    FileUtils::getInstance()->createDirectory(FileUtils::getInstance()->getWritablePath());
    if (!writeFileAtomically(m_path, text.data(), text.size()))
        return false; // stays dirty: the next change or flush tries again
    m_dirty = false;
    return true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second == "true";
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue
                                   : static_cast<int>(std::strtol(found->second.c_str(), nullptr, 10));
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : std::strtof(found->second.c_str(), nullptr);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : std::strtod(found->second.c_str(), nullptr);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    store(key, value ? "true" : "false");
}
void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    store(key, std::to_string(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value)
{
    store(key, numberText(value, 9));
}
void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    store(key, numberText(value, 17));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    store(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    if (m_values.erase(key) != 0) {
        m_dirty = true;
        flush();
    }
}

} // namespace engine
