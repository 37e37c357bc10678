package com.wq.common;

/**
 * The older package's address book: the contacts are the newer class's; only its own
 * exports and call-log name differ.
 */
public class AdressbookManager extends com.zemrafi.common.AdressbookManager {
    public AdressbookManager() {
        super("wq.AdressbookManager");
    }

    @Override
    public void start() {
        nativeInit();
    }

    @Override
    public void stop() {
        nativedestory();
    }

    private native void nativeInit();
    private native void nativedestory();
}
