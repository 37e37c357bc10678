package com.zemrafi.common;

import com.wq.common.bean.WqAdressBook;
import java.util.ArrayList;
import java.util.List;

/** The phone's contacts, standing in for the address book: entries a test adds. */
public class AdressbookManager {
    static {
        QuorvaneLibrary.load();
    }

    private final List<WqAdressBook> entries = new ArrayList<>();
    private final String logName;

    public AdressbookManager() {
        this("AdressbookManager");
    }

    /** For the older package's class: the same contacts under its own call-log name. */
    protected AdressbookManager(String logName) {
        this.logName = logName;
    }

    public void start() {
        nativeInit();
    }

    public void stop() {
        nativedestory();
    }

    public synchronized void add(String id, String userName, String phoneNum) {
        entries.add(new WqAdressBook(id, userName, phoneNum));
    }

    public synchronized List<WqAdressBook> querryAll() {
        CallLog.add(logName, "querryAll");
        return new ArrayList<>(entries);
    }

    private native void nativeInit();
    private native void nativedestory();
}
