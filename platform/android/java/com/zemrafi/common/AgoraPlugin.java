package com.zemrafi.common;

/**
 * The voice-chat SDK, standing in for Agora: records what the native side asks and hands
 * channel results ("OnOpen", "onOpenFaild") back, on the calling thread or on a thread
 * of its own as the SDK does.
 */
public class AgoraPlugin {
    static {
        QuorvaneLibrary.load();
    }

    public void start() {
        nativeInit();
    }

    public void audience(String channel) {
        CallLog.add("AgoraPlugin", "audience", channel);
    }

    public void broadcast(String channel) {
        CallLog.add("AgoraPlugin", "broadcast", channel);
    }

    public void close() {
        CallLog.add("AgoraPlugin", "close");
    }

    public void mute(boolean muted) {
        CallLog.add("AgoraPlugin", "mute", muted);
    }

    public void swapCamera() {
        CallLog.add("AgoraPlugin", "swapCamera");
    }

    public void setting(int value) {
        CallLog.add("AgoraPlugin", "setting", value);
    }

    public void setArea(int x, int y, int width, int height) {
        CallLog.add("AgoraPlugin", "setArea", x, y, width, height);
    }

    public void setLogFile(String path) {
        CallLog.add("AgoraPlugin", "setLogFile", path);
    }

    public void deliverResult(String eventName, String value) {
        nativeToGame(eventName, value);
    }

    /** From the SDK's own thread; returns once the native side has taken the result. */
    public void deliverResultFromThread(String eventName, String value) throws InterruptedException {
        Thread sdkThread = new Thread(() -> nativeToGame(eventName, value), "agora-sdk");
        sdkThread.start();
        sdkThread.join();
    }

    private native void nativeInit();
    private native void nativeToGame(String eventName, String value);
}
