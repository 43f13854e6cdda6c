// Purchases on the iPhone. Receipts stay out of the log.
#pragma once

#include <string>

#include "device/Stores.h"

namespace moonleaf {

class ApplePayIAPBridge final : public AppStore::Listener {
 public:
  static ApplePayIAPBridge& getInstance();

  // Also initialises the store.
  void RequestProducts(const std::string& jsonData);
  void BuyProduct(const std::string& productId);

  void OnInitializeFailed(const std::string& reason) override;
  // Also comes unasked: for a deferred purchase, or one that a restart has interrupted.
  AppStore::Processing ProcessPurchase(const AppStore::Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
  void OnInitialized(AppStore& controller) override;
  void OnDeferred(const std::string& productId) override;

 private:
  ApplePayIAPBridge() = default;

  void OnBuyFailed(const std::string& message);
  void OnBuySuccess(const std::string& productId, const std::string& receipt);

  AppStore* controller_ = nullptr;
  bool isBuying_ = false;  // the scripts wait to hear of a failure
};

}  // namespace moonleaf
