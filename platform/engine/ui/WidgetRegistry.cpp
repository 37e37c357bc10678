// The table of widget kinds and the value shapes their properties take.
#include "engine/ui/WidgetRegistry.h"

#include "engine/base/Console.h"
#include "engine/scene/Node.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>

namespace engine::ui {

namespace {
std::unique_ptr<WidgetRegistry> g_registry;

bool isNumber(const Value& v)
{
    switch (v.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return true;
    default:
        return false;
    }
}

// Two or more numbers from a vector, or from the named members of a map.
bool readNumbers(const Value& value, std::initializer_list<const char*> names, float* out)
{
    size_t count = names.size();
    if (value.getType() == Value::Type::VECTOR) {
        const ValueVector& items = value.asValueVector();
        if (items.size() != count)
            return false;
        for (size_t i = 0; i < count; ++i) {
            if (!isNumber(items[i]))
                return false;
            out[i] = items[i].asFloat();
        }
        return true;
    }
    if (value.getType() == Value::Type::MAP) {
        const ValueMap& map = value.asValueMap();
        size_t i = 0;
        for (const char* name : names) {
            auto found = map.find(name);
            if (found == map.end() || !isNumber(found->second))
                return false;
            out[i++] = found->second.asFloat();
        }
        return true;
    }
    return false;
}

bool inByteRange(float v)
{
    return v >= 0 && v <= 255;
}
} // namespace

WidgetRegistry* WidgetRegistry::getInstance()
{
    if (!g_registry) {
        g_registry.reset(new WidgetRegistry());
        registerEngineWidgetKinds(*g_registry);
    }
    return g_registry.get();
}

void WidgetRegistry::destroyInstance()
{
    g_registry.reset();
}

bool WidgetRegistry::registerKind(
    const std::string& name, Factory factory, std::vector<Property> properties, const std::string& baseKind)
{
    if (name.empty() || !factory) {
        log("WidgetRegistry: a kind needs a name and a factory");
        return false;
    }
    if (!baseKind.empty() && !hasKind(baseKind)) {
        log("WidgetRegistry: %s: unknown base kind '%s'", name.c_str(), baseKind.c_str());
        return false;
    }
    Kind kind;
    kind.name = name;
    kind.baseKind = baseKind == name ? std::string() : baseKind;
    kind.factory = std::move(factory);
    for (Property& property : properties)
        if (!property.name.empty() && property.set)
            kind.properties[property.name] = std::move(property.set);
    m_kinds[name] = std::move(kind);
    return true;
}

bool WidgetRegistry::hasKind(const std::string& name) const
{
    return m_kinds.count(name) != 0;
}

const WidgetRegistry::Kind* WidgetRegistry::findKind(const std::string& name) const
{
    auto found = m_kinds.find(name);
    return found == m_kinds.end() ? nullptr : &found->second;
}

const WidgetRegistry::Setter* WidgetRegistry::findProperty(
    const std::string& kind, const std::string& property) const
{
    std::set<std::string> seen; // a base chain never loops, but a bad registration must not hang us
    for (const Kind* k = findKind(kind); k && seen.insert(k->name).second; k = findKind(k->baseKind)) {
        auto found = k->properties.find(property);
        if (found != k->properties.end())
            return &found->second;
    }
    return nullptr;
}

std::vector<std::string> WidgetRegistry::propertyNames(const std::string& kind) const
{
    std::set<std::string> names, seen;
    for (const Kind* k = findKind(kind); k && seen.insert(k->name).second; k = findKind(k->baseKind))
        for (const auto& entry : k->properties)
            names.insert(entry.first);
    return std::vector<std::string>(names.begin(), names.end());
}

Node* WidgetRegistry::create(const std::string& kind, std::string* error) const
{
    const Kind* k = findKind(kind);
    if (!k) {
        if (error)
            *error = "unknown widget kind '" + kind + "'";
        return nullptr;
    }
    Node* node = k->factory();
    if (!node && error)
        *error = kind + ": creation failed";
    return node;
}

WidgetRegistry::Result WidgetRegistry::setProperty(Node* node, const std::string& kind,
    const std::string& property, const Value& value, std::string* error) const
{
    if (!hasKind(kind)) {
        if (error)
            *error = "unknown widget kind '" + kind + "'";
        return Result::UNKNOWN_KIND;
    }
    const Setter* setter = findProperty(kind, property);
    if (!setter) {
        if (error)
            *error = kind + ": unknown property '" + property + "'";
        return Result::UNKNOWN_PROPERTY;
    }
    if (!node) {
        if (error)
            *error = kind + ": no node to set '" + property + "' on";
        return Result::NO_NODE;
    }
    if (!(*setter)(*node, value)) {
        if (error)
            *error = kind + ": bad value for '" + property + "': " + value.getDescription();
        return Result::BAD_VALUE;
    }
    return Result::OK;
}

bool WidgetRegistry::toVec2(const Value& value, Vec2* out)
{
    float n[2];
    if (!readNumbers(value, { "x", "y" }, n))
        return false;
    *out = Vec2(n[0], n[1]);
    return true;
}

bool WidgetRegistry::toSize(const Value& value, Size* out)
{
    float n[2];
    if (!readNumbers(value, { "width", "height" }, n))
        return false;
    *out = Size(n[0], n[1]);
    return true;
}

bool WidgetRegistry::toRect(const Value& value, Rect* out)
{
    float n[4];
    if (!readNumbers(value, { "x", "y", "width", "height" }, n))
        return false;
    *out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool WidgetRegistry::toColor4B(const Value& value, Color4B* out)
{
    float n[4] = { 0, 0, 0, 255 };
    if (value.getType() == Value::Type::STRING) {
        const std::string& text = value.asStringRef();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            return false;
        for (size_t i = 1; i < text.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i])))
                return false;
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i)
            n[i] = static_cast<float>(std::strtol(text.substr(1 + i * 2, 2).c_str(), nullptr, 16));
    } else if (!readNumbers(value, { "r", "g", "b", "a" }, n) && !readNumbers(value, { "r", "g", "b" }, n)) {
        return false;
    }
    for (float v : n)
        if (!inByteRange(v))
            return false;
    *out = Color4B(static_cast<uint8_t>(n[0]), static_cast<uint8_t>(n[1]), static_cast<uint8_t>(n[2]),
        static_cast<uint8_t>(n[3]));
    return true;
}

bool WidgetRegistry::toColor3B(const Value& value, Color3B* out)
{
    Color4B color;
    if (!toColor4B(value, &color))
        return false;
    *out = Color3B(color.r, color.g, color.b);
    return true;
}

} // namespace engine::ui
