#pragma once
// In-app purchases through the platform's store.
//
// Purchase answers once, in a later frame: Success with the receipt, Cancelled when the player
// backed out of the store's sheet, Failed with the store's reason. A successful purchase stays
// an unfinished transaction until FinishTransaction (after the game server has granted it);
// while one is unfinished the same product cannot be bought again, and a restarted app finds it
// in UnfinishedTransactions.

#include <chrono>
#include <cstdint>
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

struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
    std::string receipt;  // the store's signed purchase data, for the game server to verify
    std::string signature;
    std::chrono::system_clock::time_point time;
};

class InAppPurchaseService {
public:
    virtual ~InAppPurchaseService() = default;
    // The products among `ids` that the store sells (unknown ids are left out).
    virtual void QueryProducts(std::vector<std::string> ids,
                               ServiceCallback<std::vector<StoreProduct>> done) = 0;
    virtual void Purchase(const std::string& productId, ServiceCallback<PurchaseReceipt> done) = 0;
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    virtual std::vector<PurchaseReceipt> UnfinishedTransactions() const = 0;
};

// A store that sells the products added to it. Receipts are JSON text with a local signature.
class LocalInAppPurchase final : public InAppPurchaseService {
public:
    void QueryProducts(std::vector<std::string> ids,
                       ServiceCallback<std::vector<StoreProduct>> done) override;
    void Purchase(const std::string& productId, ServiceCallback<PurchaseReceipt> done) override;
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<PurchaseReceipt> UnfinishedTransactions() const override;

    void AddProduct(StoreProduct product);
    // Behaviour of the purchase sheet.
    LocalBehaviour& Behaviour() { return behaviour_; }
    // Every completed purchase, finished or not.
    const std::vector<PurchaseReceipt>& Purchases() const { return purchases_; }
    // The signature the local store gives `receipt`.
    static std::string SignatureFor(const std::string& receipt);

private:
    LocalBehaviour behaviour_{"purchase"};
    std::map<std::string, StoreProduct> products_;
    std::vector<PurchaseReceipt> purchases_;
    std::map<std::string, PurchaseReceipt> unfinished_;  // by transaction id
    bool purchasing_ = false;
    int nextTransaction_ = 1;
    LifeToken life_;
};

}  // namespace engine
