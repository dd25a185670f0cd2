/*
 * Calls the platform services through the static Platform accessors and steers them through the
 * local implementations behind Platform::Locals(). The usual path is to set a behaviour on the
 * local side, make the call on the service side, run Dispatcher::Drain() and read what the
 * callback stored. Answers are queued, so a check placed before the drain shows that nothing
 * happened inside the call. Platform::Reset() stands in for a new run of the app: services start
 * afresh, while the store's file stays. The closing tests check locale tags and the device clock,
 * whose override and TZ setting are process-wide and have to be put back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/dispatch.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "runway/content_dir.h"
#include "support/engine_harness.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace engine;

namespace {

class PlatformTest : public support::EngineTest {
protected:
    // The local side, for setting behaviours and reading records; the calls under test go through
    // Platform. Asking again after Platform::Reset() avoids using a reference taken before it.
    LocalPlatform& Local() { return Platform::Locals(); }
};

// Every asynchronous service, driven the same way: one call, then frames.
struct AsyncCase {
    const char* name;
    // Runs before start and also prepares whatever the call needs, such as a product to buy.
    std::function<void(ServiceBehaviour)> configure;
    // Services answer with different value types. Passing on just the outcome lets one loop check
    // every case.
    std::function<void(std::function<void(ServiceOutcome)>)> start;
};

// The lambdas keep a reference to the locals found when this runs, so the caller builds the list
// again after each Platform::Reset().
std::vector<AsyncCase> AsyncCases() {
    auto& l = Platform::Locals();
    // Turns a recorder of outcomes into a callback for any service: the const auto& parameter
    // accepts an answer of any value type that has an outcome. The recorder is captured by value
    // because the callback runs in a later frame, when the starting call has long returned.
    auto forward = [](std::function<void(ServiceOutcome)> record) {
        return [record](const auto& answer) { record(answer.outcome); };
    };
    return {
        {"sign-in", [&l](ServiceBehaviour b) { l.signIn.Behaviour(SignInProvider::Google).Set(b); },
         [forward](auto record) {
             Platform::SignIn().SignIn(SignInProvider::Google, forward(record));
         }},
        {"purchase",
         [&l](ServiceBehaviour b) {
             l.purchases.AddProduct({"gem_10", "10 gems", "$0.99", 990000, "USD"});
             // The store keeps an earlier case's sale until it is finished, as a device does.
             for (const PurchaseReceipt& sold : l.purchases.UnfinishedTransactions()) {
                 l.purchases.FinishTransaction(sold.transactionId);
             }
             l.purchases.Behaviour().Set(b);
         },
         [forward](auto record) { Platform::Purchases().Purchase("gem_10", forward(record)); }},
        {"advertisement", [&l](ServiceBehaviour b) { l.advertisements.Behaviour().Set(b); },
         [forward](auto record) { Platform::Advertisements().Show("heart", forward(record)); }},
        {"permission", [&l](ServiceBehaviour b) { l.permissions.Behaviour().Set(b); },
         [forward](auto record) {
             Platform::Permissions().Request(Permission::Notifications, forward(record));
         }},
        {"tracking", [&l](ServiceBehaviour b) { l.tracking.Behaviour().Set(b); },
         [forward](auto record) { Platform::Tracking().Request(forward(record)); }},
        {"translation", [&l](ServiceBehaviour b) { l.translation.Behaviour().Set(b); },
         [forward](auto record) {
             Platform::Translation().Translate("hello", "ko", forward(record));
         }},
        {"push availability", [&l](ServiceBehaviour b) { l.push.Behaviour().Set(b); },
         [forward](auto record) { Platform::PushMessaging().CheckAvailability(forward(record)); }},
    };
}

TEST_F(PlatformTest, AsyncAnswersArriveOnceInALaterFrameWithTheBehavioursOutcome) {
    const std::vector<std::pair<ServiceBehaviour, ServiceOutcome>> behaviours = {
        {ServiceBehaviour::Succeed, ServiceOutcome::Success},
        {ServiceBehaviour::Cancel, ServiceOutcome::Cancelled},
        {ServiceBehaviour::Fail, ServiceOutcome::Failed},
    };
    for (const auto& [behaviour, expected] : behaviours) {
        // Each outcome starts from a fresh platform, so an account or a permission left by the
        // Succeed pass cannot decide the Cancel or Fail pass. Sales outlast a reset, which is why
        // the purchase case finishes them itself.
        Platform::Reset();
        for (const AsyncCase& c : AsyncCases()) {
            SCOPED_TRACE(std::string(c.name) + " / " + ToString(expected));
            c.configure(behaviour);
            std::vector<ServiceOutcome> heard;
            c.start([&heard](ServiceOutcome o) { heard.push_back(o); });
            EXPECT_TRUE(heard.empty()) << "answered inside the call";
            // Two drains leave room for an answer posted while the first one was being delivered.
            // The exact count of 1 below then catches a service that answers twice.
            Dispatcher::Drain();
            Dispatcher::Drain();
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0], expected);
        }
    }
}

TEST_F(PlatformTest, ALateAnswerWaitsItsDelayAndANeverAnswerNeverComes) {
    auto& l = Platform::Locals();
    struct Row {
        const char* name;
        // A reference, so that Set and SetDelay below act on the live service and not on a copy.
        LocalBehaviour& behaviour;
        std::function<void(std::function<void()>)> start;
    };
    const Row rows[] = {
        {"sign-in", l.signIn.Behaviour(SignInProvider::Apple),
         [](auto heard) {
             Platform::SignIn().SignIn(SignInProvider::Apple, [heard](const auto&) { heard(); });
         }},
        {"permission", l.permissions.Behaviour(),
         [](auto heard) {
             // Still open, so the player is asked each time.
             Platform::Locals().permissions.SetState(Permission::Camera,
                                                     PermissionState::NotDetermined);
             Platform::Permissions().Request(Permission::Camera,
                                             [heard](const auto&) { heard(); });
         }},
        {"push availability", l.push.Behaviour(),
         [](auto heard) {
             Platform::PushMessaging().CheckAvailability([heard](const auto&) { heard(); });
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.behaviour.Set(ServiceBehaviour::Succeed);
        row.behaviour.SetDelay(2.0);
        int heard = 0;
        row.start([&heard] { ++heard; });
        // The delay is 2.0 s: 1.9 s is short of it, and 1.9 + 0.2 = 2.1 s is past it, so the
        // answer has to fall within the second step.
        engine.AdvanceSeconds(1.9);
        EXPECT_EQ(heard, 0);
        engine.AdvanceSeconds(0.2);
        EXPECT_EQ(heard, 1);

        row.behaviour.Set(ServiceBehaviour::Never);
        // The delay goes back to zero so that the silence can come only from Never. The counter is
        // not reset: still 1 after 30 s means that the second request added nothing.
        row.behaviour.SetDelay(0.0);
        row.start([&heard] { ++heard; });
        engine.AdvanceSeconds(30.0);
        EXPECT_EQ(heard, 1);
    }
    ServiceBehaviour parsed{};
    EXPECT_TRUE(ParseServiceBehaviour("never", parsed));
    EXPECT_EQ(parsed, ServiceBehaviour::Never);
    // An unknown word is reported through the return value, so callers must check it before they
    // use the parsed behaviour.
    EXPECT_FALSE(ParseServiceBehaviour("sometimes", parsed));
}

TEST_F(PlatformTest, SignInIsStablePerProfileAndProvider) {
    // Runs one sign-in to its end. Capturing the local by reference works because the drain
    // delivers the answer before the lambda returns. With no answer the expectation fails and an
    // empty account comes back, instead of an empty optional being read.
    auto signIn = [](SignInProvider provider) {
        std::optional<ServiceAnswer<SignInAccount>> got;
        Platform::SignIn().SignIn(provider, [&got](const auto& a) { got = a; });
        Dispatcher::Drain();
        EXPECT_TRUE(got && got->Succeeded());
        return got ? got->value : SignInAccount{};
    };
    Local().signIn.SetProfile("alice");
    // Passes no callback. The account must still be absent right after the call, since it is set
    // with the answer and not with the request.
    Platform::SignIn().SignIn(SignInProvider::Google, nullptr);
    EXPECT_FALSE(Platform::SignIn().CurrentAccount(SignInProvider::Google).has_value());
    Dispatcher::Drain();
    Platform::SignIn().SignOut(SignInProvider::Google);
    const SignInAccount google = signIn(SignInProvider::Google);
    EXPECT_FALSE(google.userId.empty());
    EXPECT_FALSE(google.token.empty());
    EXPECT_EQ(Platform::SignIn().CurrentAccount(SignInProvider::Google)->userId, google.userId);

    Platform::SignIn().SignOut(SignInProvider::Google);
    EXPECT_FALSE(Platform::SignIn().CurrentAccount(SignInProvider::Google).has_value());
    // Signing out forgets the current account but not who the player is: the next sign-in gives
    // the same id.
    EXPECT_EQ(signIn(SignInProvider::Google).userId, google.userId);

    // A fresh device (a new run) under the same profile is the same account.
    Platform::Reset();
    Local().signIn.SetProfile("alice");
    const SignInAccount again = signIn(SignInProvider::Google);
    EXPECT_EQ(again.userId, google.userId);
    EXPECT_EQ(again.token, google.token);

    EXPECT_NE(signIn(SignInProvider::Facebook).userId, google.userId);
    Local().signIn.SetProfile("bob");
    // Google is still signed in as alice here. Signing in again under the new profile, with no
    // sign-out between, must give bob's id and not the account already held.
    EXPECT_NE(signIn(SignInProvider::Google).userId, google.userId);
}

TEST_F(PlatformTest, AFailedOrOverlappingSignInLeavesNoAccountBehind) {
    Local().signIn.Behaviour(SignInProvider::Facebook).Set(ServiceBehaviour::Fail, "network down");
    std::vector<ServiceAnswer<SignInAccount>> answers;
    auto record = [&answers](const auto& a) { answers.push_back(a); };
    Platform::SignIn().SignIn(SignInProvider::Facebook, record);
    Platform::SignIn().SignIn(SignInProvider::Facebook, record);  // while the first runs
    Dispatcher::Drain();
    // Both callers are answered, in the order of their calls. The first gets the configured error;
    // the second is refused for overlapping, so its text has to be a different one.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].error, "network down");
    EXPECT_EQ(answers[1].outcome, ServiceOutcome::Failed);
    EXPECT_NE(answers[1].error, "network down");
    EXPECT_FALSE(Platform::SignIn().CurrentAccount(SignInProvider::Facebook).has_value());

    // Friends need a signed-in account.
    std::optional<ServiceAnswer<std::vector<std::string>>> friends;
    Platform::SignIn().QueryFriendIds(SignInProvider::Facebook,
                                      [&friends](const auto& a) { friends = a; });
    Dispatcher::Drain();
    // A refusal also arrives as an answer in a later frame, so a caller is not left waiting.
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->outcome, ServiceOutcome::Failed);
}

TEST_F(PlatformTest, AnswerOfAReplacedServiceStillReachesItsCaller) {
    int heard = 0;
    Platform::SignIn().SignIn(SignInProvider::Guest, [&heard](const auto&) { ++heard; });
    Platform::Reset();  // the local sign-in that will answer is gone
    // The queued answer outlives the service that made it. Its caller hears it once, yet the
    // sign-in service that took over must not gain an account from it.
    Dispatcher::Drain();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Platform::SignIn().CurrentAccount(SignInProvider::Guest).has_value());
}

TEST_F(PlatformTest, NotificationsAreScheduledReplacedCancelledAndShownWhenDue) {
    const auto start = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + 12h;
    // Freezes the clock, so that AdvanceOverride alone decides what is due. The offset of 540
    // minutes is nine hours ahead of UTC, while start and the due times are UTC instants.
    DeviceClock::SetOverride(start, 540min);
    NotificationScheduler& scheduler = Platform::Notifications();
    scheduler.RegisterChannel({"Runway_LocalPush", "Runway_LocalPush", "Runway Local Push"});
    std::vector<int> received;
    scheduler.SetReceivedHandler(
        [&received](const LocalNotification& n) { received.push_back(n.id); });
    scheduler.Schedule({0, "Runway_LocalPush", "Runway", "hearts full", start + 300s});
    scheduler.Schedule({2, "Runway_LocalPush", "Runway", "workshop", start + 60s});
    // The same id again replaces the waiting notification, its text and its time. With id 7
    // cancelled, four calls leave two entries: id 0 due at +300 s and id 2 due at +120 s.
    scheduler.Schedule({2, "Runway_LocalPush", "Runway", "workshop again", start + 120s});
    scheduler.Schedule({7, "Runway_LocalPush", "Runway", "dice", start + 10s});
    scheduler.Cancel(7);

    auto& local = Local().notifications;
    ASSERT_EQ(local.Scheduled().size(), 2u);
    EXPECT_EQ(local.Find(2)->text, "workshop again");
    EXPECT_FALSE(local.Find(7).has_value());

    EXPECT_EQ(local.DeliverDue(), 0u);
    // At +150 s id 2 is due and id 0 is not. Had the replaced entry with its +60 s stayed behind,
    // two would be delivered.
    DeviceClock::AdvanceOverride(150s);
    EXPECT_EQ(local.DeliverDue(), 1u);
    EXPECT_TRUE(received.empty());  // the app hears of it in the next frame
    Dispatcher::Drain();
    EXPECT_EQ(received, std::vector<int>{2});
    ASSERT_EQ(local.Shown().size(), 1u);
    EXPECT_EQ(local.Shown()[0].text, "workshop again");

    // RemoveShown clears what is on display and CancelAll what is still waiting. Without
    // CancelAll, id 0 would come up below, since 150 s plus an hour is far beyond its +300 s.
    scheduler.RemoveShown(2);
    scheduler.CancelAll();
    DeviceClock::AdvanceOverride(1h);
    EXPECT_EQ(local.DeliverDue(), 0u);
    EXPECT_TRUE(local.Shown().empty());
}

TEST_F(PlatformTest, PushTokenComesOnlyFromAnAvailableClientAfterConsent) {
    PushMessagingService& push = Platform::PushMessaging();
    std::vector<std::string> tokens;
    push.SetTokenHandler([&tokens](const std::string& t) { tokens.push_back(t); });

    // An unavailable client gives neither a token nor an id, even though registration is switched
    // on.
    Local().push.Behaviour().Set(ServiceBehaviour::Fail);
    push.SetRegistrationEnabled(true);
    Dispatcher::Drain();
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(push.RegistrationId(), "");

    // Drops the Fail behaviour. The service is fetched again and the token handler set again,
    // because neither is taken to outlast the reset.
    Platform::Reset();
    PushMessagingService& available = Platform::PushMessaging();
    available.SetTokenHandler([&tokens](const std::string& t) { tokens.push_back(t); });
    std::vector<std::string> bodies;
    available.SetMessageHandler([&bodies](const PushMessage& m) { bodies.push_back(m.body); });
    available.SetRegistrationEnabled(true);
    // The id arrives together with the token, so it is still empty straight after registration is
    // enabled.
    EXPECT_EQ(available.RegistrationId(), "");
    Dispatcher::Drain();
    // The vector is shared with the failed attempt above, so a size of 1 also confirms that
    // nothing came from that one.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(available.RegistrationId(), tokens[0]);

    // A token issued later reaches the same handler without another registration call, so a
    // handler has to be ready for more than one token.
    Local().push.SetIssuedToken("refreshed");
    Dispatcher::Drain();
    EXPECT_EQ(tokens.back(), "refreshed");

    Local().push.InjectMessage({"server", "Runway", "event started", {{"kind", "event"}}});
    EXPECT_TRUE(bodies.empty());
    Dispatcher::Drain();
    EXPECT_EQ(bodies, std::vector<std::string>{"event started"});
}

TEST_F(PlatformTest, PermissionRequestsPromptOnlyWhileTheAnswerIsOpen) {
    auto& local = Local().permissions;
    // Asks once and drains. value() throws when no answer came, which fails the test instead of
    // returning a made-up state.
    auto request = [](Permission p) {
        std::optional<ServiceAnswer<PermissionState>> got;
        Platform::Permissions().Request(p, [&got](const auto& a) { got = a; });
        Dispatcher::Drain();
        return got.value();
    };
    // SetAnswer is what the player will reply to a prompt; SetState, used for the camera below, is
    // the stored state itself.
    local.SetAnswer(Permission::Notifications, PermissionState::Denied);
    EXPECT_EQ(request(Permission::Notifications).value, PermissionState::Denied);
    EXPECT_EQ(Platform::Permissions().Check(Permission::Notifications), PermissionState::Denied);

    local.SetAnswer(Permission::Notifications, PermissionState::Granted);
    EXPECT_EQ(request(Permission::Notifications).value, PermissionState::Granted);
    EXPECT_EQ(request(Permission::Notifications).value, PermissionState::Granted);
    // Three requests but two prompts: after Denied the question is still open, so the second
    // request asks again, while Granted settles it and the third is answered from the stored
    // state.
    EXPECT_EQ(local.PromptCount(Permission::Notifications), 2);

    local.SetState(Permission::Camera, PermissionState::DeniedForever);
    // DeniedForever is settled as well, so the request returns it without a prompt.
    EXPECT_EQ(request(Permission::Camera).value, PermissionState::DeniedForever);
    EXPECT_EQ(local.PromptCount(Permission::Camera), 0);

    local.Behaviour().Set(ServiceBehaviour::Cancel);
    EXPECT_EQ(request(Permission::GalleryWrite).outcome, ServiceOutcome::Cancelled);
    // A cancelled prompt decides nothing: the state stays open and a later request may ask again.
    EXPECT_EQ(Platform::Permissions().Check(Permission::GalleryWrite),
              PermissionState::NotDetermined);
}

TEST_F(PlatformTest, GallerySavesPngFilesOnlyWithPermission) {
    // The PNG signature and three more bytes, not a whole image, are enough for the saves below to
    // succeed.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    PhotoGallery& gallery = Platform::Gallery();
    // Without write permission the save is refused and leaves no entry in the gallery. SavePng
    // does not ask for the permission itself, so RequestWritePermission has to come first.
    EXPECT_EQ(gallery.SavePng("Runway", "room.png", png).outcome, ServiceOutcome::Failed);
    EXPECT_TRUE(gallery.List().empty());

    bool granted = false;
    gallery.RequestWritePermission([&granted](const auto& a) {
        // The outcome and the permission state are separate parts of the answer, so both are
        // checked.
        granted = a.Succeeded() && a.value == PermissionState::Granted;
    });
    Dispatcher::Drain();
    ASSERT_TRUE(granted);

    const auto first = gallery.SavePng("Runway", "room.png", png);
    ASSERT_TRUE(first.Succeeded()) << first.error;
    // A name already taken is not overwritten; the second file gets a number before its extension,
    // and both are listed at the end.
    const auto second = gallery.SavePng("Runway", "room.png", png);
    ASSERT_TRUE(second.Succeeded());
    EXPECT_EQ(second.value.filename(), "room (2).png");
    // Binary mode matters, as the data holds a carriage return and line feed that a text-mode read
    // may change on some platforms.
    std::ifstream in(first.value, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
    EXPECT_EQ(written, png);
    // The test folder comes from the harness; the gallery has to write beneath it.
    EXPECT_TRUE(first.value.string().starts_with(folder.string()));

    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0, 0};
    // The content decides, not the extension: JPEG data is refused under a .png name. The next two
    // lines refuse a file name and an album name that would lead out of the gallery's folder.
    EXPECT_FALSE(gallery.SavePng("Runway", "x.png", jpeg).Succeeded());
    EXPECT_FALSE(gallery.SavePng("Runway", "../escape.png", png).Succeeded());
    EXPECT_FALSE(gallery.SavePng("..", "escape.png", png).Succeeded());
    Local().gallery.Behaviour().Set(ServiceBehaviour::Fail, "storage full");
    // Permission, name and data are all good here, so the error can come only from the configured
    // behaviour.
    EXPECT_EQ(gallery.SavePng("Runway", "full.png", png).error, "storage full");

    const std::vector<GalleryItem> items = gallery.List("Runway");
    // The two successful saves are all that is listed; the refused and failed ones left no entry
    // in this album.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "room (2).png");
    EXPECT_EQ(items[1].name, "room.png");
    EXPECT_EQ(items[1].size, png.size());
}

TEST_F(PlatformTest, PurchasesStayUnfinishedUntilTheGameFinishesThem) {
    auto& store = Local().purchases;
    store.AddProduct({"pass_season", "Season pass", "$9.99", 9990000, "USD"});
    // Buys once and drains, returning the whole answer so that a test can look at the outcome, the
    // error or the receipt. value() throws if no answer came.
    auto buy = [](const std::string& id) {
        std::optional<ServiceAnswer<PurchaseReceipt>> got;
        Platform::Purchases().Purchase(id, [&got](const auto& a) { got = a; });
        Dispatcher::Drain();
        return got.value();
    };
    EXPECT_EQ(buy("no_such_product").outcome, ServiceOutcome::Failed);

    store.Behaviour().Set(ServiceBehaviour::Cancel);
    EXPECT_EQ(buy("pass_season").outcome, ServiceOutcome::Cancelled);
    // A cancelled purchase leaves no record in the store.
    EXPECT_TRUE(store.Purchases().empty());

    store.Behaviour().Set(ServiceBehaviour::Succeed);
    const ServiceAnswer<PurchaseReceipt> bought = buy("pass_season");
    ASSERT_TRUE(bought.Succeeded());
    EXPECT_EQ(bought.value.productId, "pass_season");
    // The receipt text names its transaction, so the signature checked below is bound to this one
    // sale.
    EXPECT_NE(bought.value.receipt.find(bought.value.transactionId), std::string::npos);
    // The key is read from the content folder and not asked of the store, so the check is
    // independent of the signer. If the file cannot be opened, pem is empty and the verification
    // below fails.
    std::ifstream publicKey(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Server" /
                            "store_key.pub.pem");
    const std::string pem(std::istreambuf_iterator<char>(publicKey), {});
    // The signature travels as Base64 text, while Verify takes the raw bytes. Decoding may fail,
    // hence the assert before it is dereferenced.
    const std::optional<std::string> signature = Base64::Decode(bought.value.signature);
    ASSERT_TRUE(signature.has_value());
    EXPECT_TRUE(RsaSha256::Verify(bought.value.receipt, *signature, pem))
        << "signed with the store's key";
    // One added space must break the signature, so a receipt has to be passed on byte for byte and
    // not parsed and written out again.
    EXPECT_FALSE(RsaSha256::Verify(bought.value.receipt + " ", *signature, pem));
    ASSERT_EQ(Platform::Purchases().UnfinishedTransactions().size(), 1u);

    // The product counts as owned until its transaction is finished. FinishTransaction then frees
    // it, and buying it again gives a new transaction id.
    EXPECT_EQ(buy("pass_season").error, "item already owned");
    Platform::Purchases().FinishTransaction(bought.value.transactionId);
    EXPECT_TRUE(Platform::Purchases().UnfinishedTransactions().empty());
    const ServiceAnswer<PurchaseReceipt> again = buy("pass_season");
    ASSERT_TRUE(again.Succeeded());
    EXPECT_NE(again.value.transactionId, bought.value.transactionId);
}

// A device's store keeps what it has not finished across a restart of the app: a pending
// payment, which it later receives and signs, and a paid purchase the game never finished.
TEST_F(PlatformTest, TheStoreKeepsPendingAndUnfinishedPurchasesAcrossARestart) {
    auto buy = [](const std::string& id) {
        std::optional<ServiceAnswer<PurchaseReceipt>> got;
        // The tag goes in with the purchase and must come back inside the signed receipt, where
        // the loop below looks for it.
        Platform::Purchases().Purchase(id, "tag-1", [&got](const auto& a) { got = a; });
        Dispatcher::Drain();
        return got.value();
    };
    Local().purchases.SetPending(true);
    const ServiceAnswer<PurchaseReceipt> pending = buy("sapphire_small");
    // A pending purchase also counts as succeeded. Code that hands out goods has to look at the
    // state, not at the outcome alone.
    ASSERT_TRUE(pending.Succeeded()) << "the sample catalogue sells it";
    EXPECT_EQ(pending.value.state, PurchaseState::Pending);
    EXPECT_TRUE(pending.value.signature.empty()) << "nothing to verify before it is paid";
    // The unpaid purchase already blocks a second one of the same product.
    EXPECT_EQ(buy("sapphire_small").error, "item already owned");
    Local().purchases.SetPending(false);
    // A paid purchase that is deliberately left unfinished, so that the restart finds one of each
    // kind.
    ASSERT_TRUE(buy("sapphire_medium").Succeeded());

    Platform::Reset();  // the app restarts; the store's file stays
    // Taken after the reset, so that the checks read what the new store loaded and not the old
    // object.
    LocalInAppPurchase& store = Local().purchases;
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    ASSERT_EQ(store.UnfinishedTransactions().size(), 1u);
    EXPECT_EQ(store.UnfinishedTransactions()[0].productId, "sapphire_medium");
    // Completing a payment moves the purchase from the pending list to the unfinished one: 1 + 1
    // gives the two receipts checked below.
    EXPECT_EQ(store.CompletePendingPurchases(), 1);
    EXPECT_TRUE(store.PendingPurchases().empty());
    // A vector of its own, because the loop finishes transactions while it walks the list.
    std::vector<PurchaseReceipt> paid = store.UnfinishedTransactions();
    ASSERT_EQ(paid.size(), 2u);
    for (const PurchaseReceipt& receipt : paid) {
        EXPECT_EQ(receipt.state, PurchaseState::Purchased);
        // The completed purchase had an empty signature while pending; by now it must be signed
        // like the one paid at once.
        EXPECT_EQ(receipt.signature, store.SignatureFor(receipt.receipt));
        EXPECT_NE(receipt.receipt.find("\"obfuscatedAccountId\":\"tag-1\""), std::string::npos);
        store.FinishTransaction(receipt.transactionId);
    }
    // The second restart shows that finishing is kept too: a finished sale does not come back.
    Platform::Reset();
    EXPECT_TRUE(Local().purchases.UnfinishedTransactions().empty());
    EXPECT_TRUE(Local().purchases.PendingPurchases().empty());
}

TEST_F(PlatformTest, MailLinksAreReadIntoAddressSubjectAndBody) {
    struct Case {
        std::string url;
        // No value means that the text is not a mail link at all.
        std::optional<MailLink> expected;
    };
    // Percent codes are decoded in the address as well as in the fields: %40 becomes @ and %0A a
    // line break. The scheme and the field names match in any case and the fields in any order. A
    // plus sign stays a plus, not a space, and an incomplete code such as %2 is kept as written.
    // Missing fields come out as empty strings.
    const std::vector<Case> cases = {
        {"mailto:help@example.com?subject=Bug%20report&body=uid%3A%20123%0Amodel%3A%20PC",
         MailLink{"help@example.com", "Bug report", "uid: 123\nmodel: PC"}},
        {"MAILTO:a%40b.c", MailLink{"a@b.c", "", ""}},
        {"mailto:x@y.z?BODY=a+b%2&Subject=%ED%95%9C", MailLink{"x@y.z", "\xED\x95\x9C", "a+b%2"}},
        {"https://example.com", std::nullopt},
        {"mail", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::optional<MailLink> got = ParseMailLink(c.url);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->address, c.expected->address);
            EXPECT_EQ(got->subject, c.expected->subject);
            EXPECT_EQ(got->body, c.expected->body);
        }
    }
    EXPECT_TRUE(Platform::Mail().OpenMailLink(cases[0].url));
    EXPECT_FALSE(Platform::Mail().OpenMailLink("https://example.com"));
    // The refused web address leaves no trace, so the one mail recorded is that of the first case.
    ASSERT_EQ(Local().mail.Mails().size(), 1u);
    EXPECT_EQ(Local().mail.Mails()[0].subject, "Bug report");
}

TEST_F(PlatformTest, WebViewReportsToOpenViewsOnlyAndCatchesTheSignInPost) {
    WebViewService& web = Platform::WebView();
    std::vector<std::string> events;
    WebViewOptions options;
    options.onLoaded = [&events](const std::string& url) { events.push_back("loaded " + url); };
    options.onMessage = [&events](const std::string& m) { events.push_back("message " + m); };
    // A form post to this address that carries the expected state is taken as the sign-in result,
    // and its token goes to onIntercept.
    options.interceptUrl = "https://auth.example.com/callback";
    options.interceptState = "state-1";
    options.onIntercept = [&events](const std::string& t) { events.push_back("token " + t); };

    const auto view = web.Open("https://auth.example.com/authorize", options);
    EXPECT_TRUE(events.empty());
    Dispatcher::Drain();
    EXPECT_EQ(events, std::vector<std::string>{"loaded https://auth.example.com/authorize"});

    events.clear();
    auto& local = Local().webView;
    // The address matches but the state does not, so the post is not caught. The list checked
    // below then holds one load and one token, both from the second post.
    EXPECT_FALSE(local.SimulateFormPost(view, options.interceptUrl, "other-state", "tok"));
    EXPECT_TRUE(local.SimulateFormPost(view, options.interceptUrl, "state-1", "id.token.sig"));
    Dispatcher::Drain();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded https://auth.example.com/callback",
                                                "token id.token.sig"}));

    EXPECT_TRUE(web.GoBack(view));
    EXPECT_EQ(local.CurrentUrl(view), "https://auth.example.com/authorize");
    // One step forward returns to the callback page, the end of the history, so a further step
    // reports false.
    EXPECT_TRUE(web.GoForward(view));
    EXPECT_FALSE(web.GoForward(view));

    // Nothing reaches a view closed before its events were delivered.
    events.clear();
    // The message is queued while the view is still open. Closing it before the drain has to drop
    // the message, or a callback could run for a view its owner has given up.
    local.SimulateMessage(view, "loaded");
    web.Close(view);
    Dispatcher::Drain();
    EXPECT_TRUE(events.empty());
    // Four fits the opened page, the accepted post, one step back and one step forward.
    EXPECT_EQ(local.Opened().size(), 4u);
}

TEST_F(PlatformTest, OtherAppsRecordWhatTheyTookAndRefuseWhatTheyCannotTake) {
    EXPECT_TRUE(Platform::WebBrowser().OpenUrl("https://example.com/notice"));
    // An address without a scheme is refused and not recorded.
    EXPECT_FALSE(Platform::WebBrowser().OpenUrl("example.com/no-scheme"));
    EXPECT_TRUE(Platform::Store().OpenStorePage("market://details?id=runway"));
    const fs::path picture = folder / "share.png";
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // Share looks for it.
    std::ofstream(picture) << "png";
    EXPECT_TRUE(Platform::Share().Share({"", "", {picture}}));
    EXPECT_FALSE(Platform::Share().Share({"", "", {folder / "missing.png"}}));
    // Now even a well-formed address is refused. It must not be recorded either, so the list below
    // still holds just the first one.
    Local().browser.Behaviour().Set(ServiceBehaviour::Fail);
    EXPECT_FALSE(Platform::WebBrowser().OpenUrl("https://example.com/second"));

    EXPECT_EQ(Local().browser.Opened(), std::vector<std::string>{"https://example.com/notice"});
    EXPECT_EQ(Local().storePage.Opened().size(), 1u);
    ASSERT_EQ(Local().shareSheet.Shares().size(), 1u);
    EXPECT_EQ(Local().shareSheet.Shares()[0].files[0], picture);
}

TEST_F(PlatformTest, MeasurementClientsDropWhatTheyMayNotSend) {
    AnalyticsClient& analytics = Platform::Analytics();
    // Writing std::string out fixes the type that the value holds, which std::get asks for below.
    analytics.LogEvent("GetCurrency", {{"currency_slug", std::string("coin")},
                                       {"currency_quantity", 100.0},
                                       {"currency_slug", std::string("again")}});
    // Switching collection off affects user properties as well as events: both calls that follow
    // are dropped.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("Dropped", {{"n", int64_t{1}}});
    analytics.SetUserProperty("vip", "3");
    const auto& events = Local().analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].parameters.size(), 3u);  // repeated names are kept, in order
    EXPECT_EQ(std::get<std::string>(events[0].parameters[2].value), "again");
    EXPECT_TRUE(Local().analytics.UserProperties().empty());

    AttributionClient& attribution = Platform::Attribution();
    // Sent before Start, so it is dropped and not kept for later; the single event counted below
    // is the one sent after Start.
    attribution.TrackEvent({"early1", std::nullopt, ""});
    AttributionConfig first;
    first.appToken = "apptoken0001";
    AttributionConfig second;
    second.appToken = "second-token";
    attribution.Start(first);
    // A second Start has no effect: the first configuration stays in force.
    attribution.Start(second);
    attribution.TrackEvent({"rev001", 4.99, "USD"});
    ASSERT_EQ(Local().attribution.Events().size(), 1u);
    EXPECT_EQ(Local().attribution.Events()[0].revenue, 4.99);
    EXPECT_EQ(Local().attribution.Config()->appToken, "apptoken0001");
}

TEST_F(PlatformTest, TranslationUsesItsTableOrAMarkedEcho) {
    Local().translation.AddEntry("ja", "hello",
                                 "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF");
    std::vector<std::string> texts;
    auto record = [&texts](const ServiceAnswer<std::string>& a) {
        texts.push_back(a.Succeeded() ? a.value : "failed");
    };
    Platform::Translation().Translate("hello", "ja", record);
    // There is no entry for this language, so the text comes back with the language tag in front.
    // The empty target language on the next line fails instead.
    Platform::Translation().Translate("hello", "zh-TW", record);
    Platform::Translation().Translate("hello", "", record);
    Dispatcher::Drain();
    // The answers arrive in the order of the calls, so the position tells which request each text
    // belongs to.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF",
                         "[zh-TW] hello", "failed"}));
}

TEST_F(PlatformTest, ARegisteredReplacementServesUntilReset) {
    class AlwaysAuthorised final : public TrackingAuthorisation {
    public:
        TrackingStatus Status() const override { return TrackingStatus::Authorised; }
        // Posts the answer instead of calling done here, which keeps to the rule tested above for
        // the other services: no answer comes inside the call. The callback is taken by value, so
        // it can be moved into the queue.
        void Request(ServiceCallback<TrackingStatus> done) override {
            PostAnswer(std::move(done),
                       ServiceAnswer<TrackingStatus>::Success(TrackingStatus::Authorised));
        }
    };
    // Platform takes ownership of the replacement. The local service stays in place behind it with
    // its own, untouched status.
    Platform::SetTracking(std::make_unique<AlwaysAuthorised>());
    EXPECT_EQ(Platform::Tracking().Status(), TrackingStatus::Authorised);
    EXPECT_EQ(Local().tracking.Status(), TrackingStatus::NotDetermined);
    // Null removes the replacement and puts the local service back; comparing addresses shows that
    // it is the same object and not a new one.
    Platform::SetTracking(nullptr);
    EXPECT_EQ(&Platform::Tracking(), &Local().tracking);
}

TEST(DeviceInfoTest, LanguageTagsFromLocales) {
    // The encoding after a dot and the modifier after @ are cut off, the underscore becomes a
    // hyphen and the region is put in capitals, so zh-cn gives zh-CN. Names without a language,
    // such as C, POSIX, the empty string or digits, fall back to en.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ko_KR.UTF-8", "ko-KR"},
        {"zh_TW", "zh-TW"},
        {"ja", "ja"},
        {"en_US@euro", "en-US"},
        {"C", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"C.UTF-8", "en"},
        {"zh-cn", "zh-CN"},
        {"1234", "en"},
    };
    for (const auto& [locale, tag] : cases) {
        EXPECT_EQ(LocalDeviceInfo::LanguageFromLocale(locale), tag) << locale;
    }
    const DeviceInfo info = LocalDeviceInfo().Info();
    // Two separate objects must agree on the id, so it cannot be made up anew for each object.
    EXPECT_EQ(info.uniqueId, LocalDeviceInfo().Info().uniqueId);
    EXPECT_EQ(info.uniqueId.size(), 32u);
}

// Time zone rules from a POSIX TZ string, which needs no zone database.
class ScopedTimeZone {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may not stay
    // valid after the environment changes. tzset makes the C library read the new value.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    // Puts TZ back as it was and has it read again. Nested zones are destroyed in reverse order,
    // so each one restores the value it found.
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set, which is different from being set to an empty string; the
    // destructor then unsets it.
    std::optional<std::string> old_;
};

TEST(DeviceClockTest, OverrideFreezesTheClockWithItsOffset) {
    const auto at = std::chrono::sys_days(std::chrono::year(2024) / 1 / 31) + 23h + 30min;
    DeviceClock::SetOverride(at, 60min);
    EXPECT_EQ(DeviceClock::NowUtc(), at);
    EXPECT_EQ(DeviceClock::UtcOffset(), 60min);
    // The local reading is already on the next day.
    const auto local = DeviceClock::NowLocal();
    // 23:30 UTC on 31 January plus 60 minutes is 00:30 on 1 February, so the local date runs ahead
    // of the UTC one.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(local),
              std::chrono::sys_days(std::chrono::year(2024) / 2 / 1));
    DeviceClock::AdvanceOverride(45min);
    EXPECT_EQ(DeviceClock::NowUtc(), at + 45min);
    // The override is static and would stay in force for code that runs later in the same process.
    DeviceClock::ClearOverride();
    EXPECT_FALSE(DeviceClock::HasOverride());
    // The clock follows the system again; the minute of tolerance covers the time between the two
    // readings.
    EXPECT_LT(std::chrono::abs(DeviceClock::NowUtc() - std::chrono::system_clock::now()), 1min);
}

TEST(DeviceClockTest, SystemOffsetFollowsTheZoneAtEachInstant) {
    // In POSIX notation a positive number lies west of UTC, so EST5 is UTC-5. Summer time runs
    // from the second Sunday of March to the first Sunday of November.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    const auto winter = std::chrono::sys_days(std::chrono::year(2024) / 1 / 15) + 12h;
    const auto summer = std::chrono::sys_days(std::chrono::year(2024) / 7 / 15) + 12h;
    // The offset is looked up for the instant given, not for the present: January gives -5 h =
    // -300 min, July with summer time -4 h = -240 min, whenever the test runs.
    EXPECT_EQ(DeviceClock::ToLocal(winter) - winter, -300min);
    EXPECT_EQ(DeviceClock::ToLocal(summer) - summer, -240min);

    // A negative number lies east of UTC, so this is UTC+9, or 9 x 60 = 540 minutes. The clock
    // must pick up the change of zone while the process is running.
    ScopedTimeZone seoul("KST-9");
    EXPECT_EQ(DeviceClock::UtcOffset(), 540min);
}

}  // namespace
