// Keeps the Java virtual machine for every bridge to the Java side, gives each thread its
// own JNIEnv (attached on demand, never cached across threads), and turns local
// references into global ones.
#pragma once

#include <jni.h>

#include <atomic>

class JNI_Helper {
public:
    static JNI_Helper* getInstance();

    virtual ~JNI_Helper();
    // Keeps the environment's virtual machine; false (and a trace) when it has none.
    virtual bool init(JNIEnv* env);
    // Destroys the singleton: the virtual machine is forgotten.
    virtual void finalize();

    // The calling thread's environment, attached as "NativeThread" (JNI 1.6); null when
    // no virtual machine is kept or the attach fails.
    static JNIEnv* getJNIEnv();

    // Null gives null; otherwise a new global reference, and the local one is deleted.
    static jobject makeGlobalRef(JNIEnv* env, jobject localRef);
    static jobject makeGlobalRef(jobject localRef);
    static void deleteGlobalRef(JNIEnv* env, jobject globalRef);
    static void deleteGlobalRef(jobject globalRef);

    // NOTE: read from any thread that calls into Java, written by the init and destroy
    // exports only.
    static std::atomic<JavaVM*> stJavaVM;

private:
    JNI_Helper() = default;
};
