#include "engine/platform/in_app_purchase.h"

#include <boost/json.hpp>
#include <cstdio>

#include "engine/device_clock.h"
#include "engine/platform/stable_id.h"

namespace engine {

void LocalInAppPurchase::AddProduct(StoreProduct product) {
    std::string id = product.id;
    products_[std::move(id)] = std::move(product);
}

void LocalInAppPurchase::QueryProducts(std::vector<std::string> ids,
                                       ServiceCallback<std::vector<StoreProduct>> done) {
    std::vector<StoreProduct> found;
    for (const std::string& id : ids) {
        const auto it = products_.find(id);
        if (it != products_.end()) {
            found.push_back(it->second);
        }
    }
    // Listing products never shows a sheet, so only a failing store refuses it.
    if (behaviour_.Mode() == ServiceBehaviour::Fail) {
        PostAnswer(std::move(done), behaviour_.Answer(std::move(found)));
        return;
    }
    PostAnswer(std::move(done), ServiceAnswer<std::vector<StoreProduct>>::Success(found));
}

std::string LocalInAppPurchase::SignatureFor(const std::string& receipt) {
    return StableHexId("local store\n" + receipt, true);
}

void LocalInAppPurchase::Purchase(const std::string& productId,
                                  ServiceCallback<PurchaseReceipt> done) {
    using Answer = ServiceAnswer<PurchaseReceipt>;
    if (purchasing_) {
        PostAnswer(std::move(done), Answer::Failed("another purchase is in progress"));
        return;
    }
    if (!products_.contains(productId)) {
        PostAnswer(std::move(done), Answer::Failed("unknown product '" + productId + "'"));
        return;
    }
    for (const auto& [transaction, receipt] : unfinished_) {
        if (receipt.productId == productId) {
            PostAnswer(std::move(done), Answer::Failed("item already owned"));
            return;
        }
    }
    purchasing_ = true;
    PurchaseReceipt receipt;
    if (behaviour_.Mode() == ServiceBehaviour::Succeed) {
        char transaction[32];
        std::snprintf(transaction, sizeof transaction, "LOCAL.%06d", nextTransaction_++);
        receipt.productId = productId;
        receipt.transactionId = transaction;
        receipt.time = DeviceClock::NowUtc();
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(receipt.time.time_since_epoch());
        receipt.receipt = boost::json::serialize(boost::json::object{
            {"productId", productId},
            {"transactionId", receipt.transactionId},
            {"purchaseTime", millis.count()},
        });
        receipt.signature = SignatureFor(receipt.receipt);
    }
    Answer answer = behaviour_.Answer(std::move(receipt));
    Dispatcher::Post(
        [this, alive = life_.Watch(), answer = std::move(answer), done = std::move(done)]() {
            if (!alive.expired()) {
                purchasing_ = false;
                if (answer.Succeeded()) {
                    purchases_.push_back(answer.value);
                    unfinished_[answer.value.transactionId] = answer.value;
                }
            }
            if (done) {
                done(answer);
            }
        });
}

void LocalInAppPurchase::FinishTransaction(const std::string& transactionId) {
    unfinished_.erase(transactionId);
}

std::vector<PurchaseReceipt> LocalInAppPurchase::UnfinishedTransactions() const {
    std::vector<PurchaseReceipt> list;
    for (const auto& [id, receipt] : unfinished_) {
        list.push_back(receipt);
    }
    return list;
}

}  // namespace engine
