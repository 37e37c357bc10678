package com.zemrafi.common;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;

/**
 * The device services the native side asks for, standing in for the phone: answers come
 * from fields a test (or the shell) sets, and each call is recorded in CallLog. Results
 * that the phone delivers later (a photo taken, a picture chosen) are handed back through
 * the native exports by finishPhoto and finishPictureChoice.
 */
public class PlatformAndroid {
    static {
        QuorvaneLibrary.load();
    }

    public volatile String deviceId = "a1b2c3d4e5f60718";
    public volatile String versionName = "1.0.0";
    public volatile boolean wxInstalled = true;
    public volatile boolean facebookInstalled = true;
    public volatile boolean messengerInstalled = false;
    /** The samples the recorder "hears" between startRecordVoide and endRecordVoide. */
    public volatile short[] recordedSamples = new short[0];
    public final AppUpdater updater = new AppUpdater();

    private String photoPath;
    private String recordingPath;

    /** The shell's start: the native side keeps this object from now on. */
    public void start() {
        nativeInit();
    }

    /** The shell's end: the native side forgets the virtual machine. */
    public void stop() {
        nativeDestory();
    }

    public String getDeviceID() {
        CallLog.add("PlatformAndroid", "getDeviceID");
        return deviceId;
    }

    public String getVersionName() {
        CallLog.add("PlatformAndroid", "getVersionName");
        return versionName;
    }

    /**
     * The application's private folder (the phone's files folder), where the protected
     * credential store keeps its files; the shell (or a test) sets it.
     */
    public volatile String privateFolder = System.getProperty("quorvane.privateFolder");
    private CredentialVault vault;

    /** Null when nothing is stored under the key, or the store cannot be read. */
    public String getCredential(String key) {
        CallLog.add("PlatformAndroid", "getCredential", key);
        CredentialVault store = vault();
        return store == null ? null : store.get(key);
    }

    /** The value itself is not recorded: it is a secret. */
    public boolean putCredential(String key, String value) {
        CallLog.add("PlatformAndroid", "putCredential", key);
        CredentialVault store = vault();
        return store != null && store.put(key, value);
    }

    /** The store of the private folder set now; null (with a console line) while none is. */
    private synchronized CredentialVault vault() {
        String folder = privateFolder;
        if (folder == null || folder.isEmpty()) {
            System.err.println("credentials: no private folder is set; nothing is kept");
            return null;
        }
        if (vault == null || !vault.folder().getPath().equals(folder)) {
            vault = new CredentialVault(new File(folder));
        }
        return vault;
    }

    public void sendSMS(String number, String text) {
        CallLog.add("PlatformAndroid", "sendSMS", number, text);
    }

    public boolean isWxInstall() {
        CallLog.add("PlatformAndroid", "isWxInstall");
        return wxInstalled;
    }

    public boolean isFbInstall(int target) {
        CallLog.add("PlatformAndroid", "isFbInstall", target);
        return installed(target);
    }

    /** Refuses a path this JVM cannot name (see FileNames): the photo would land elsewhere. */
    public synchronized void toTakePhoto(String path) throws IOException {
        CallLog.add("PlatformAndroid", "toTakePhoto", path);
        photoPath = null;
        FileNames.check(path);
        photoPath = path;
    }

    /** The camera is done: the photo is saved under the asked path, then handed back. */
    public void finishPhoto(byte[] picture) throws IOException {
        String path;
        synchronized (this) {
            path = photoPath;
            photoPath = null;
        }
        if (path == null) {
            return;
        }
        try (FileOutputStream out = new FileOutputStream(path)) {
            out.write(picture);
        }
        nativeTakePhotoResult(path);
    }

    public void selectBorastLogoImg(int width, int height) {
        CallLog.add("PlatformAndroid", "selectBorastLogoImg", width, height);
    }

    /** The picture chooser is done. */
    public void finishPictureChoice(String path) {
        nativeSelectBroastImgResult(path);
    }

    public void downloadApkFile(String address) {
        CallLog.add("PlatformAndroid", "downloadApkFile", address);
        updater.update(address);
    }

    public void shareWithWx(int scene, String title, String description, String picture, String link) {
        CallLog.add("PlatformAndroid", "shareWithWx", scene, title, description, picture, link);
    }

    public void ShareImageToWx(int scene, String title, String description, String picture, String thumbnail) {
        CallLog.add("PlatformAndroid", "ShareImageToWx", scene, title, description, picture, thumbnail);
    }

    public boolean shareLinkToFB(int target, String title, String description, String link) {
        CallLog.add("PlatformAndroid", "shareLinkToFB", target, title, description, link);
        return installed(target);
    }

    public boolean sharePhotoToFb(int target, String picture) {
        CallLog.add("PlatformAndroid", "sharePhotoToFb", target, picture);
        return installed(target);
    }

    /** Refuses a path this JVM cannot name, as toTakePhoto does. */
    public synchronized void startRecordVoide(String path) throws IOException {
        CallLog.add("PlatformAndroid", "startRecordVoide", path);
        recordingPath = null;
        FileNames.check(path);
        recordingPath = path;
    }

    /**
     * Stops the recorder: the file is complete when this returns, 4096 bytes of header
     * followed by 16-bit samples, most significant byte first.
     */
    public synchronized void endRecordVoide() throws IOException {
        CallLog.add("PlatformAndroid", "endRecordVoide");
        if (recordingPath == null) {
            return;
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        bytes.write(new byte[4096]);
        for (short sample : recordedSamples) {
            bytes.write((sample >> 8) & 0xff);
            bytes.write(sample & 0xff);
        }
        try (FileOutputStream out = new FileOutputStream(recordingPath)) {
            bytes.writeTo(out);
        }
        recordingPath = null;
    }

    /** What the shell's web views load from. */
    public String webServerAddress() {
        return nativeGetWebServerAddress();
    }

    public String textById(String id) {
        return nativeGetTextById(id);
    }

    private boolean installed(int target) {
        return target == 0 ? facebookInstalled : target == 1 && messengerInstalled;
    }

    private native void nativeInit();
    private native void nativeDestory();
    private native void nativeTakePhotoResult(String path);
    private native void nativeSelectBroastImgResult(String path);
    private native String nativeGetWebServerAddress();
    private native String nativeGetTextById(String id);
}
