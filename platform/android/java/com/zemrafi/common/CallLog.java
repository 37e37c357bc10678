package com.zemrafi.common;

import java.util.ArrayList;
import java.util.List;

/**
 * What the stand-in Java side was asked to do, in order, from every thread: one entry per
 * call, "Class.method(arg,arg)". Secrets (login codes, tokens) are never written here.
 * A call can be made to throw, to see the native side survive a failing Java method.
 */
public final class CallLog {
    private static final List<String> entries = new ArrayList<>();
    private static String failing;

    private CallLog() {}

    /** Records the call; throws when the call was set to fail. */
    public static synchronized void add(String className, String method, Object... args) {
        StringBuilder entry = new StringBuilder(className).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                entry.append(',');
            }
            entry.append(args[i]);
        }
        entries.add(entry.append(')').toString());
        if ((className + "." + method).equals(failing)) {
            throw new IllegalStateException(className + "." + method + " failed on purpose");
        }
    }

    public static synchronized String[] all() {
        return entries.toArray(new String[0]);
    }

    public static synchronized void clear() {
        entries.clear();
        failing = null;
    }

    /** "Class.method": every later call of it throws; null stops that. */
    public static synchronized void failOn(String qualifiedMethod) {
        failing = qualifiedMethod;
    }
}
