package com.wq.common;

import com.zemrafi.common.CallLog;
import com.zemrafi.common.QuorvaneLibrary;

/**
 * The device services under the application's older package name, which older shells
 * still start; it answers the same calls as com.zemrafi.common.PlatformAndroid.
 */
public class PlatformAndroid {
    static {
        QuorvaneLibrary.load();
    }

    public volatile String deviceId = "0f1e2d3c4b5a6978";
    private String photoPath;

    public void start() {
        nativeInit();
    }

    public void stop() {
        nativeDestory();
    }

    public String getDeviceID() {
        CallLog.add("wq.PlatformAndroid", "getDeviceID");
        return deviceId;
    }

    public synchronized void toTakePhoto(String path) {
        CallLog.add("wq.PlatformAndroid", "toTakePhoto", path);
        photoPath = path;
    }

    /** Hands the taken photo's path back (the file is the camera's business). */
    public void finishPhoto() {
        String path;
        synchronized (this) {
            path = photoPath;
            photoPath = null;
        }
        if (path != null) {
            nativeTakePhotoResult(path);
        }
    }

    private native void nativeInit();
    private native void nativeDestory();
    private native void nativeTakePhotoResult(String path);
}
