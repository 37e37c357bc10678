package com.zemrafi.common;

/**
 * The Facebook SDK, standing in: records logins and shares, and hands a login's result
 * (success and the access token) back through the login-result export.
 */
public class FacebookManager {
    static {
        QuorvaneLibrary.load();
    }

    public volatile boolean facebookInstalled = true;
    public volatile boolean messengerInstalled = true;

    public void start() {
        nativeInit();
    }

    public void login() {
        CallLog.add("FacebookManager", "login");
    }

    public boolean isFbInstall(int target) {
        CallLog.add("FacebookManager", "isFbInstall", target);
        return installed(target);
    }

    public boolean shareLinkToFB(int target, String title, String description, String link) {
        CallLog.add("FacebookManager", "shareLinkToFB", target, title, description, link);
        return installed(target);
    }

    public boolean sharePhotoToFb(int target, String picture) {
        CallLog.add("FacebookManager", "sharePhotoToFb", target, picture);
        return installed(target);
    }

    /** The user came back from Facebook. */
    public void finishLogin(boolean success, String token) {
        loginResult(success, token);
    }

    private boolean installed(int target) {
        return target == 0 ? facebookInstalled : target == 1 && messengerInstalled;
    }

    private native void nativeInit();
    private native void loginResult(boolean success, String token);
}
