#include "android/Platform.h"

#include "android/PlatformAndroid.h"

Platform* Platform::getInstance()
{
    static Platform* const instance = PlatformAndroid::getInstance();
    return instance;
}
