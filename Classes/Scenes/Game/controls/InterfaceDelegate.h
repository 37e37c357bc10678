// The table commands the action bar hands to the table scene, which implements them: the
// table buttons and the menu entries that open pages or leave. The bar calls all but
// onBtnMenu and onBtnStart.
#pragma once

class InterfaceDelegate {
public:
    virtual void onBtnReview() = 0;
    virtual void onBtnStatistic() = 0;
    virtual void onBtnMenu() = 0;
    virtual void onBtnStart() = 0;
    virtual void onBtnChat() = 0;
    virtual void onBtnBring() = 0;
    virtual void onBtnStandup() = 0;
    virtual void onBtnType() = 0;
    virtual void onBtnEnd() = 0;
    virtual void onBtnQuit() = 0;
    virtual void onBtnHost() = 0;
    virtual void onBtnShare() = 0;
    virtual void onBtnInv() = 0;
    virtual void onBtnRequest() = 0;
    virtual void onBtnGift() = 0;

protected:
    // NOTE: not virtual on purpose; the scene is never deleted through this base.
    ~InterfaceDelegate() = default;
};
