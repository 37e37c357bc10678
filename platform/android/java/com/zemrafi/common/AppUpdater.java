package com.zemrafi.common;

import java.net.URI;
import java.net.URISyntaxException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;

/**
 * The application update, standing in for the phone's downloader and installer. A package
 * is installed only when it came over https and its SHA-256 equals the digest given with
 * the address ("https://host/app.apk#sha256=<64 hex digits>"): a package swapped on the
 * server or on the way is never installed.
 */
public final class AppUpdater {
    private final Map<String, byte[]> packages = new HashMap<>();
    private String installed;

    /** What the download of that address (without its fragment) gives. */
    public synchronized void offerPackage(String address, byte[] content) {
        packages.put(address, content.clone());
    }

    /** The address whose package was installed last, or null. */
    public synchronized String installedPackage() {
        return installed;
    }

    synchronized void update(String address) {
        URI uri;
        try {
            uri = new URI(address);
        } catch (URISyntaxException e) {
            CallLog.add("AppUpdater", "refused", "bad address");
            return;
        }
        if (uri.getScheme() == null || !uri.getScheme().toLowerCase(Locale.ROOT).equals("https")
                || uri.getHost() == null) {
            CallLog.add("AppUpdater", "refused", "not https");
            return;
        }
        String fragment = uri.getRawFragment();
        String prefix = "sha256=";
        if (fragment == null || !fragment.startsWith(prefix) || fragment.length() != prefix.length() + 64) {
            CallLog.add("AppUpdater", "refused", "no digest");
            return;
        }
        byte[] expected = hexBytes(fragment.substring(prefix.length()));
        String withoutFragment = address.substring(0, address.indexOf('#'));
        byte[] content = packages.get(withoutFragment);
        if (expected == null || content == null) {
            CallLog.add("AppUpdater", "refused", content == null ? "download failed" : "bad digest");
            return;
        }
        if (!MessageDigest.isEqual(expected, sha256(content))) {
            CallLog.add("AppUpdater", "refused", "digest mismatch");
            return;
        }
        installed = withoutFragment;
        CallLog.add("AppUpdater", "install", withoutFragment);
    }

    static byte[] sha256(byte[] content) {
        try {
            return MessageDigest.getInstance("SHA-256").digest(content);
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException("SHA-256 is missing", e);
        }
    }

    private static byte[] hexBytes(String hex) {
        byte[] bytes = new byte[hex.length() / 2];
        for (int i = 0; i < bytes.length; ++i) {
            int high = Character.digit(hex.charAt(2 * i), 16);
            int low = Character.digit(hex.charAt(2 * i + 1), 16);
            if (high < 0 || low < 0) {
                return null;
            }
            bytes[i] = (byte) ((high << 4) | low);
        }
        return bytes;
    }
}
