/*
 * Registers the constructed application as the one getInstance returns; run sets attributes, then
 * launches, and a failed launch only requests the Director's end, leaving teardown to its next
 * mainLoop.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* g_application = nullptr;
} // namespace

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance()
{
    return g_application;
}

int Application::run()
{
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        Director::getInstance()->end();
        return 1;
    }
    return 0;
}

} // namespace engine
