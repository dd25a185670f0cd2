#include "engine/platform/in_app_purchase.h"

#include <boost/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/assets.h"
#include "engine/crypto.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/disk_writer.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "InAppPurchase";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

std::string NewTransactionId() {
    // Unique across installs as a real store's order ids are: the game server refuses a receipt
    // whose transaction it has seen.
    static std::mt19937_64 random{std::random_device{}()};
    char text[40];
    std::snprintf(text, sizeof text, "LOCAL.%016llx",
                  static_cast<unsigned long long>(random()));
    return text;
}

std::int64_t Millis(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

boost::json::object ToJson(const PurchaseReceipt& r) {
    return boost::json::object{{"productId", r.productId},
                               {"transactionId", r.transactionId},
                               {"receipt", r.receipt},
                               {"signature", r.signature},
                               {"time", Millis(r.time)},
                               {"pending", r.state == PurchaseState::Pending},
                               {"accountTag", r.accountTag}};
}

std::string TextOf(const boost::json::object& o, std::string_view key) {
    const boost::json::value* v = o.if_contains(key);
    return v != nullptr && v->is_string() ? std::string(v->get_string()) : std::string();
}

std::optional<PurchaseReceipt> FromJson(const boost::json::value& value) {
    const boost::json::object* o = value.if_object();
    if (o == nullptr || TextOf(*o, "transactionId").empty()) {
        return std::nullopt;
    }
    PurchaseReceipt r;
    r.productId = TextOf(*o, "productId");
    r.transactionId = TextOf(*o, "transactionId");
    r.receipt = TextOf(*o, "receipt");
    r.signature = TextOf(*o, "signature");
    r.accountTag = TextOf(*o, "accountTag");
    if (const boost::json::value* t = o->if_contains("time"); t != nullptr && t->is_int64()) {
        r.time = std::chrono::system_clock::time_point(std::chrono::milliseconds(t->get_int64()));
    }
    const boost::json::value* pending = o->if_contains("pending");
    r.state = pending != nullptr && pending->is_bool() && pending->get_bool()
                  ? PurchaseState::Pending
                  : PurchaseState::Purchased;
    return r;
}

}  // namespace

void LocalInAppPurchase::AddProduct(StoreProduct product) {
    catalogueLoaded_ = true;
    std::string id = product.id;
    products_[std::move(id)] = std::move(product);
}

void LocalInAppPurchase::LoadCatalogue() {
    if (catalogueLoaded_) {
        return;
    }
    catalogueLoaded_ = true;
    const std::filesystem::path file = Assets::ContentRoot() / "Server" / "store_catalogue.json";
    boost::system::error_code error;
    const boost::json::value list = boost::json::parse(ReadText(file), error);
    if (error || !list.is_array()) {
        Log::Warning(kTag, "no store catalogue at " + file.string());
        return;
    }
    for (const boost::json::value& entry : list.get_array()) {
        const boost::json::object* row = entry.if_object();
        if (row == nullptr || TextOf(*row, "id").empty()) {
            continue;
        }
        StoreProduct product;
        product.id = TextOf(*row, "id");
        product.title = TextOf(*row, "title");
        product.priceText = TextOf(*row, "price");
        product.currency = TextOf(*row, "currency");
        if (const boost::json::value* micros = row->if_contains("price_micros");
            micros != nullptr && micros->is_int64()) {
            product.priceMicros = micros->get_int64();
        }
        std::string id = product.id;
        products_[std::move(id)] = std::move(product);
    }
}

void LocalInAppPurchase::SetSigningKey(std::string privateKeyPem) {
    signingKey_ = std::move(privateKeyPem);
    keyLoaded_ = true;
}

std::string LocalInAppPurchase::SigningKey() const {
    if (!keyLoaded_) {
        keyLoaded_ = true;
        signingKey_ = ReadText(Assets::ContentRoot() / "Server" / "store_key.pem");
    }
    return signingKey_;
}

std::string LocalInAppPurchase::SignatureFor(const std::string& receipt) const {
    const std::optional<std::string> raw = RsaSha256::Sign(receipt, SigningKey());
    return raw ? Base64::Encode(*raw) : std::string();
}

PurchaseReceipt LocalInAppPurchase::Signed(PurchaseReceipt r) const {
    r.state = PurchaseState::Purchased;
    r.receipt = boost::json::serialize(boost::json::object{
        {"productId", r.productId},
        {"transactionId", r.transactionId},
        {"purchaseTime", Millis(r.time)},
        {"purchaseState", "purchased"},
        {"obfuscatedAccountId", r.accountTag},
    });
    r.signature = SignatureFor(r.receipt);
    return r;
}

std::filesystem::path LocalInAppPurchase::TransactionsFile() const {
    return DataFolder::Get() / "Store" / "transactions.json";
}

void LocalInAppPurchase::LoadTransactions() const {
    if (loadedFolder_ == DataFolder::Generation()) {
        return;
    }
    loadedFolder_ = DataFolder::Generation();
    unfinished_.clear();
    pendingPurchases_.clear();
    DiskWriter::Settle(TransactionsFile());
    const std::string text = ReadText(TransactionsFile());
    if (text.empty()) {
        return;
    }
    boost::system::error_code error;
    const boost::json::value list = boost::json::parse(text, error);
    if (error || !list.is_array()) {
        Log::Error(kTag, "the store's transaction file does not read; starting without it");
        return;
    }
    for (const boost::json::value& entry : list.get_array()) {
        if (std::optional<PurchaseReceipt> r = FromJson(entry)) {
            auto& into = r->state == PurchaseState::Pending ? pendingPurchases_ : unfinished_;
            std::string id = r->transactionId;
            into[std::move(id)] = std::move(*r);
        }
    }
}

void LocalInAppPurchase::SaveTransactions() const {
    boost::json::array list;
    for (const auto* map : {&unfinished_, &pendingPurchases_}) {
        for (const auto& [id, receipt] : *map) {
            list.push_back(ToJson(receipt));
        }
    }
    const std::filesystem::path file = TransactionsFile();
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    DiskWriter::Queue(
        file, [text = boost::json::serialize(list)] { return text; },
        [](const std::string& reason) {
            Log::Error(kTag, "the store's transactions could not be written: " + reason);
        });
}

void LocalInAppPurchase::QueryProducts(std::vector<std::string> ids,
                                       ServiceCallback<std::vector<StoreProduct>> done) {
    LoadCatalogue();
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

void LocalInAppPurchase::Purchase(const std::string& productId, const std::string& accountTag,
                                  ServiceCallback<PurchaseReceipt> done) {
    using Answer = ServiceAnswer<PurchaseReceipt>;
    LoadCatalogue();
    LoadTransactions();
    if (purchasing_) {
        PostAnswer(std::move(done), Answer::Failed("another purchase is in progress"));
        return;
    }
    if (!products_.contains(productId)) {
        PostAnswer(std::move(done), Answer::Failed("unknown product '" + productId + "'"));
        return;
    }
    for (const auto* map : {&unfinished_, &pendingPurchases_}) {
        for (const auto& [transaction, receipt] : *map) {
            if (receipt.productId == productId) {
                PostAnswer(std::move(done), Answer::Failed("item already owned"));
                return;
            }
        }
    }
    PurchaseReceipt receipt;
    if (behaviour_.Mode() == ServiceBehaviour::Succeed) {
        receipt.productId = productId;
        receipt.transactionId = NewTransactionId();
        receipt.time = DeviceClock::NowUtc();
        receipt.accountTag = accountTag;
        if (pending_) {
            receipt.state = PurchaseState::Pending;
        } else {
            receipt = Signed(std::move(receipt));
            if (receipt.signature.empty()) {
                PostAnswer(std::move(done), Answer::Failed("the store cannot sign receipts"));
                return;
            }
        }
    }
    purchasing_ = true;
    Answer answer = behaviour_.Answer(std::move(receipt));
    // Under Never the sheet stays up: nothing more is bought until the app restarts.
    behaviour_.Deliver(
        [this, alive = life_.Watch(), answer = std::move(answer), done = std::move(done)]() {
            if (!alive.expired()) {
                purchasing_ = false;
                if (answer.Succeeded()) {
                    LoadTransactions();
                    auto& into = answer.value.state == PurchaseState::Pending ? pendingPurchases_
                                                                              : unfinished_;
                    into[answer.value.transactionId] = answer.value;
                    if (answer.value.state == PurchaseState::Purchased) {
                        purchases_.push_back(answer.value);
                    }
                    SaveTransactions();
                }
            }
            if (done) {
                done(answer);
            }
        });
}

int LocalInAppPurchase::CompletePendingPurchases() {
    LoadTransactions();
    int completed = 0;
    for (auto& [id, receipt] : pendingPurchases_) {
        PurchaseReceipt paid = Signed(receipt);
        if (paid.signature.empty()) {
            continue;
        }
        purchases_.push_back(paid);
        unfinished_[id] = std::move(paid);
        ++completed;
    }
    std::erase_if(pendingPurchases_, [this](const auto& entry) {
        return unfinished_.contains(entry.first);
    });
    SaveTransactions();
    return completed;
}

std::vector<PurchaseReceipt> LocalInAppPurchase::PendingPurchases() const {
    LoadTransactions();
    std::vector<PurchaseReceipt> list;
    for (const auto& [id, receipt] : pendingPurchases_) {
        list.push_back(receipt);
    }
    return list;
}

void LocalInAppPurchase::FinishTransaction(const std::string& transactionId) {
    LoadTransactions();
    if (unfinished_.erase(transactionId) > 0) {
        SaveTransactions();
    }
}

std::vector<PurchaseReceipt> LocalInAppPurchase::UnfinishedTransactions() const {
    LoadTransactions();
    std::vector<PurchaseReceipt> list;
    for (const auto& [id, receipt] : unfinished_) {
        list.push_back(receipt);
    }
    return list;
}

}  // namespace engine
