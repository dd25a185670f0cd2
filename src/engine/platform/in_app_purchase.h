#pragma once
// In-app purchases through the platform's store.
//
// Purchase answers once, in a later frame: Success with the receipt, Cancelled when the player
// backed out of the store's sheet, Failed with the store's reason. A successful answer's receipt
// is either Purchased (paid: signed, for the game server to verify) or Pending (the store waits
// for the payment; nothing is signed yet and the game grants nothing). A purchased transaction
// stays unfinished until FinishTransaction (after the game server has granted it); while one is
// unfinished the same product cannot be bought again, and a restarted app finds it in
// UnfinishedTransactions. A pending purchase that the store later completes becomes such an
// unfinished transaction.
//
// The account tag given with a purchase travels inside the signed receipt, so the game server
// can tell that a receipt was bought for the account that hands it in.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string priceText;    // as the store shows it, e.g. "$4.99"
    int64_t priceMicros = 0;  // the price in millionths of the currency unit
    std::string currency;     // ISO 4217 code
};

enum class PurchaseState { Purchased, Pending };

struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
    std::string receipt;    // the store's signed purchase data (JSON text), for the server
    std::string signature;  // base64 of the store's RSA-SHA256 signature of `receipt`
    std::chrono::system_clock::time_point time;
    PurchaseState state = PurchaseState::Purchased;
    std::string accountTag;
};

class InAppPurchaseService {
public:
    virtual ~InAppPurchaseService() = default;
    // The products among `ids` that the store sells (unknown ids are left out).
    virtual void QueryProducts(std::vector<std::string> ids,
                               ServiceCallback<std::vector<StoreProduct>> done) = 0;
    virtual void Purchase(const std::string& productId, const std::string& accountTag,
                          ServiceCallback<PurchaseReceipt> done) = 0;
    void Purchase(const std::string& productId, ServiceCallback<PurchaseReceipt> done) {
        Purchase(productId, std::string(), std::move(done));
    }
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    virtual std::vector<PurchaseReceipt> UnfinishedTransactions() const = 0;
};

// A store that sells the products of its catalogue and signs its receipts with the store's
// private key. Until products are added, the catalogue is the content's
// "Server/store_catalogue.json" ([{id, title, price, price_micros, currency}]); until a key is set,
// the key is the content's "Server/store_key.pem". Without a key every purchase fails.
//
// Like a device's store, it keeps its unfinished and pending transactions across restarts of the
// app: in "Store/transactions.json" under the data folder, rewritten on every change.
class LocalInAppPurchase final : public InAppPurchaseService {
public:
    using InAppPurchaseService::Purchase;

    void QueryProducts(std::vector<std::string> ids,
                       ServiceCallback<std::vector<StoreProduct>> done) override;
    void Purchase(const std::string& productId, const std::string& accountTag,
                  ServiceCallback<PurchaseReceipt> done) override;
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<PurchaseReceipt> UnfinishedTransactions() const override;

    void AddProduct(StoreProduct product);
    // The private key (PEM) receipts are signed with.
    void SetSigningKey(std::string privateKeyPem);
    // Behaviour of the purchase sheet.
    LocalBehaviour& Behaviour() { return behaviour_; }
    // While on, a purchase the player goes through answers Pending instead of Purchased.
    void SetPending(bool pending) { pending_ = pending; }
    bool Pending() const { return pending_; }
    // The store receives the payment of every pending purchase: each becomes a signed,
    // unfinished transaction. Returns how many did.
    int CompletePendingPurchases();
    std::vector<PurchaseReceipt> PendingPurchases() const;
    // Every completed purchase of this run, finished or not.
    const std::vector<PurchaseReceipt>& Purchases() const { return purchases_; }

    // The signature the store's key gives `receipt` (base64); empty without a key.
    std::string SignatureFor(const std::string& receipt) const;

private:
    void LoadCatalogue();
    void LoadTransactions() const;
    void SaveTransactions() const;
    std::string SigningKey() const;
    PurchaseReceipt Signed(PurchaseReceipt receipt) const;
    std::filesystem::path TransactionsFile() const;

    LocalBehaviour behaviour_{"purchase"};
    bool pending_ = false;
    bool catalogueLoaded_ = false;
    std::map<std::string, StoreProduct> products_;
    std::vector<PurchaseReceipt> purchases_;
    mutable std::string signingKey_;
    mutable bool keyLoaded_ = false;
    // By transaction id; read from the data folder when it changes.
    mutable std::map<std::string, PurchaseReceipt> unfinished_;
    mutable std::map<std::string, PurchaseReceipt> pendingPurchases_;
    mutable std::uint64_t loadedFolder_ = 0;
    bool purchasing_ = false;
    LifeToken life_;
};

}  // namespace engine
