package com.wq.common.bean;

/** One address-book entry as the native side reads it; no field is ever null. */
public final class WqAdressBook {
    private final String id;
    private final String userName;
    private final String phoneNum;

    public WqAdressBook(String id, String userName, String phoneNum) {
        this.id = id == null ? "" : id;
        this.userName = userName == null ? "" : userName;
        this.phoneNum = phoneNum == null ? "" : phoneNum;
    }

    public String getId() {
        return id;
    }

    public String getUserName() {
        return userName;
    }

    public String getPhoneNum() {
        return phoneNum;
    }
}
