package com.wq.common;

import com.zemrafi.common.CallLog;
import com.zemrafi.common.QuorvaneLibrary;
import com.wq.common.bean.WqAdressBook;
import java.util.ArrayList;
import java.util.List;

/** The phone's contacts, standing in for the address book: entries a test adds. */
public class AdressbookManager {
    static {
        QuorvaneLibrary.load();
    }

    private final List<WqAdressBook> entries = new ArrayList<>();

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
        CallLog.add("wq.AdressbookManager", "querryAll");
        return new ArrayList<>(entries);
    }

    private native void nativeInit();
    private native void nativedestory();
}
