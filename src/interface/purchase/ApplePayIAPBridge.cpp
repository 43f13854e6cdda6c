/*
 * Runs purchases through the AppStore and reports each outcome to the scripts as an IAPBridge
 * message. RequestProducts starts the store with this object as its listener; OnInitialized then
 * supplies the controller that BuyProduct needs. A purchase ends in ProcessPurchase or
 * OnPurchaseFailed, and both lead to an IAPBUY message whose RET is SUCCESS or CANCEL.
 */
#include "interface/purchase/ApplePayIAPBridge.h"

#include "engine/core/Convert.h"
#include "engine/core/Json.h"
#include "interface/purchase/IAPBridge.h"

namespace moonleaf {
namespace {

constexpr char kChannel[] = "applepay";

bool CheckNetwork() {
  const bool hasNetwork = AppStore::instance->HasNetwork();
  EngineLog::Info(hasNetwork ? "IAP: the network is reachable"
                             : "----- 用户没有连接网络 IAP不可用 ------");
  return hasNetwork;
}

}  // namespace

ApplePayIAPBridge& ApplePayIAPBridge::getInstance() {
  static ApplePayIAPBridge instance;
  return instance;
}

void ApplePayIAPBridge::RequestProducts(const std::string& jsonData) {
  // Expects an object such as {"productIds": ["a", "b"]}.
  auto productIds = FromValue<std::vector<std::string>>(ParseJson(jsonData)["productIds"]);
  // Called for its log line alone: the store is started with or without a network, whereas
  // BuyProduct stops there.
  CheckNetwork();
  AppStore::instance->Initialize(std::move(productIds), *this);
}

void ApplePayIAPBridge::BuyProduct(const std::string& productId) {
  if (!CheckNetwork()) return;
  // Set before the purchase starts, so that a failure reported from within InitiatePurchase still
  // reaches the scripts.
  isBuying_ = true;
  if (controller_ && controller_->IsAvailable(productId)) {
    EngineLog::Info("IAP: buying " + productId);
    return controller_->InitiatePurchase(productId);
  }
  EngineLog::Error(controller_ ? "no product with productId:" + productId
                               : "controller is null,can not do purchase");
  OnBuyFailed("");
}

void ApplePayIAPBridge::OnInitializeFailed(const std::string& reason) {
  EngineLog::Error("IAP: the store failed to start: " + reason);
  IAPBridge::SendProductsReady(false);
}

AppStore::Processing ApplePayIAPBridge::ProcessPurchase(const AppStore::Purchase& purchase) {
  EngineLog::Info("IAP: purchase finished: " + purchase.productId);
  // The scripts are sent the receipt before Complete is returned. This does not look at isBuying_,
  // because purchases that nobody has just asked for must be delivered too.
  OnBuySuccess(purchase.productId, purchase.receipt);
  return AppStore::Processing::Complete;
}

void ApplePayIAPBridge::OnPurchaseFailed(const std::string&, const std::string& reason) {
  EngineLog::Error("IAP: purchase failed: " + reason);
  // A failure nobody waits for is only logged. OnBuyFailed clears the flag, so a second failure
  // for the same purchase sends no second CANCEL.
  if (isBuying_) OnBuyFailed(reason);
}

void ApplePayIAPBridge::OnInitialized(AppStore& controller) {
  EngineLog::Info("IAP: the store is ready");
  // Not owned: the store must outlive its use here. Until this is set, BuyProduct answers with
  // CANCEL.
  controller_ = &controller;
  IAPBridge::SendProductsReady(true);
}

// Sends nothing, since the purchase is still undecided; the result comes later through one of the
// other callbacks.
void ApplePayIAPBridge::OnDeferred(const std::string& productId) {
  EngineLog::Info("IAP: the payment is waiting: " + productId);
}

void ApplePayIAPBridge::OnBuyFailed(const std::string& message) {
  isBuying_ = false;
  EngineLog::Info("IAP: not bought: " + message);
  // The message goes to the log only, and the scripts see the same CANCEL for every cause.
  IAPBridge::Send({{"id", "IAPBUY"}, {"RET", "CANCEL"}, {"channel", kChannel}});
}

void ApplePayIAPBridge::OnBuySuccess(const std::string& productId, const std::string& receipt) {
  // The receipt is itself JSON, of which only Payload is passed on. {"Payload": "abc"} becomes
  // {"receipt-data": "abc"}, which is sent as text, so the scripts must parse data a second time.
  const Value data(ValueMap{{"receipt-data", ParseJson(receipt)["Payload"]}});
  EngineLog::Info("IAP: bought " + productId);
  IAPBridge::Send({{"id", "IAPBUY"},
                   {"RET", "SUCCESS"},
                   {"channel", kChannel},
                   {"productId", productId},
                   {"data", ToJson(data)}});
}

}  // namespace moonleaf
