#include "android/EngineJavaVM.h"

#include <atomic>

namespace android {

namespace {

std::atomic<JavaVM*> g_vm { nullptr };

} // namespace

void setEngineJavaVM(JavaVM* vm)
{
    g_vm = vm;
}
JavaVM* getEngineJavaVM()
{
    return g_vm.load();
}

} // namespace android
