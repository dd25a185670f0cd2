#pragma once
// What the floors below the request layer ask of it, without naming it: the chosen server's
// addresses, whether requests are still on their way or one blocks the screen, and the few
// requests that the application's lifecycle, the package download and the player's state (a
// profile) send themselves.
//
// The request layer registers itself at the game's start-up. Get() then reaches it as its own
// Instance() would, creating it on first use; Existing() only when it has been made. Without a
// registration (a build without the request layer) there is no server: every address is empty,
// nothing is pending, and a request is dropped without its callback.

#include <functional>
#include <map>
#include <string>

#include "core/ServerAssetBundleSizeData.h"
#include "core/Utils.h"
#include "core/eAssetBundleType.h"

class ServerLink {
public:
    // The device setting that keeps the player's user id, and the id of a player with none.
    static constexpr const char* USER_ID_KEY = "userID";
    static constexpr const char* strDefaultUserID = "0000000000000";
    // The most play time, in seconds, that an account record and the logout body carry.
    static constexpr int kMaxTotalPlayTime = 10800;

    using AssetBundleSizes = std::map<eAssetBundleType, ServerAssetBundleSizeData>;

    virtual ~ServerLink() = default;

    // Whether the chosen server is the live one.
    virtual bool IsLiveServer() const = 0;
    // The base of version-1 requests, the content host and its asset-package folder; no
    // trailing slash.
    virtual std::string ApiUriV1() const = 0;
    virtual std::string TableUri() const = 0;
    virtual std::string AssetUri() const = 0;
    // Requests queued or waiting for their answer.
    virtual bool HasPendingRequest() const = 0;
    // The network touch block is up: a request in flight holds the screen.
    virtual bool IsTouchBlocked() const = 0;

    virtual void RequestCommonLogOut() = 0;
    // `done` runs on the answer, or once an error's popup is confirmed.
    virtual void RequestChangeLanguageLogOut(std::function<void()> done) = 0;
    // The package sizes the server gives, once they are stored.
    virtual void RequestAssetBundleSize(std::function<void(const AssetBundleSizes&)> done) = 0;
    // A player's profile (the own one, or a room's figures' looks): `callback` gets the request
    // layer's answer, [RecvGetProfile]; on an error `onFailed` runs once its popup is up.
    virtual void RequestGetProfile(const std::string& userId,
                                   std::function<void(const ParameterArray&)> callback,
                                   std::function<void()> onFailed) = 0;

    static ServerLink& Get();
    static ServerLink* Existing();
    static void Register(ServerLink& (*instance)(), ServerLink* (*existing)());
};
