package com.zemrafi.common;

/**
 * The WeChat SDK, standing in: records logins and shares, and hands a login's result
 * (success and the authorisation code) back through the login-result export.
 */
public class WeiChat {
    static {
        QuorvaneLibrary.load();
    }

    public volatile boolean installed = true;

    public void start() {
        nativeInit();
    }

    public void login() {
        CallLog.add("WeiChat", "login");
    }

    public void shareLink(int scene, String title, String description, String picture, String link) {
        CallLog.add("WeiChat", "shareLink", scene, title, description, picture, link);
    }

    public void shareImg(int scene, String title, String description, String picture, String thumbnail) {
        CallLog.add("WeiChat", "shareImg", scene, title, description, picture, thumbnail);
    }

    public boolean isWxInstall() {
        CallLog.add("WeiChat", "isWxInstall");
        return installed;
    }

    /** The user came back from WeChat. */
    public void finishLogin(boolean success, String code) {
        loginResult(success, code);
    }

    private native void nativeInit();
    private native void loginResult(boolean success, String code);
}
