/*
 * Both create and call turn an operation into one text line and append it through write to a
 * single list shared by the whole process. Readers get a reference to that live list, so lines
 * written or cleared later show through it.
 */
#include "Scenes/Game/scene/TableOverlays.h"

#include "engine/scene/Node.h"

namespace tableoverlays {

namespace {

std::vector<std::string>& written()
{
    static std::vector<std::string> calls;
    return calls;
}

void write(std::string line)
{
    // The oldest line goes before the new one is added, so the list never exceeds kMaxCalls.
    std::vector<std::string>& calls = written();
    // Some calls come every frame (the scoreboard's time text): keep the newest only.
    if (calls.size() >= kMaxCalls)
        calls.erase(calls.begin());
    calls.push_back(std::move(line));
}

} // namespace

engine::Node* create(const std::string& className)
{
    engine::Node* node = engine::Node::create();
    if (!node)
        return nullptr;
    node->setName(className);
    node->setVisible(false);
    write(className + "::create");
    return node;
}

void call(const engine::Node* overlay, const std::string& operation, const std::string& argument)
{
    // A null overlay is still recorded, under "(none)".
    const std::string name = overlay ? overlay->getName() : std::string("(none)");
    write(name + "::" + operation + (argument.empty() ? std::string() : " " + argument));
}

const std::vector<std::string>& calls()
{
    return written();
}

void clearCalls()
{
    written().clear();
}

} // namespace tableoverlays
