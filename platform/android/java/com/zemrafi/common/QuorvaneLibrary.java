package com.zemrafi.common;

/** Loads the native library once, before any class of the Java side talks to it. */
public final class QuorvaneLibrary {
    private static boolean loaded;

    private QuorvaneLibrary() {}

    public static synchronized void load() {
        if (!loaded) {
            System.loadLibrary("quorvane");
            loaded = true;
        }
    }
}
