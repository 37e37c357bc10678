package com.zemrafi.common;

import java.io.IOException;
import java.nio.charset.Charset;

/**
 * The phone names its files in UTF-8 whatever the locale. A JVM takes its file-name
 * encoding from the locale it started in, once, and writes a name it cannot encode with
 * "?" in place of each such character: the file would land somewhere else than asked
 * while the native side is told it is there. Such a name is refused here, aloud.
 */
public final class FileNames {
    private static volatile Charset encoding = startEncoding();

    private FileNames() {}

    /** Throws when this JVM cannot name the file exactly as given. */
    public static void check(String path) throws IOException {
        Charset names = encoding;
        if (path != null && !names.newEncoder().canEncode(path)) {
            throw new IOException("cannot name the file \"" + path + "\" in this JVM's file-name encoding "
                    + names.name() + "; start the JVM in a UTF-8 locale (LC_ALL=C.UTF-8)");
        }
    }

    /** The encoding file names are written in. */
    public static String encoding() {
        return encoding.name();
    }

    /**
     * Pretends that the JVM names files in another encoding (tests: a JVM started in the
     * POSIX locale); null goes back to the JVM's own.
     */
    public static void useEncoding(String name) {
        encoding = name == null ? startEncoding() : Charset.forName(name);
    }

    private static Charset startEncoding() {
        String name = System.getProperty("sun.jnu.encoding");
        try {
            return name == null ? Charset.defaultCharset() : Charset.forName(name);
        } catch (IllegalArgumentException unknown) {
            return Charset.defaultCharset();
        }
    }
}
