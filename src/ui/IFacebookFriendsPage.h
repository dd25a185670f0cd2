#pragma once
// What the platform layer tells the friends page about a social-network sign-in started from it:
// the account was linked (the page fetches the friends), or a re-login was answered. The platform
// layer calls only a page it recorded at the link check that is still alive and shown.
//
// Main thread only, like every page.

class IFacebookFriendsPage {
public:
    virtual ~IFacebookFriendsPage() = default;
    virtual void OnFinishedLoginFacebook() = 0;
    // `result`: PlatformManager::eFBReloginResult (success 0, fail 1, notMatch 2).
    virtual void OnFinishedReloginFacebook(int result) = 0;
};
