// Purchases, for the scripts: passes each request to the store of the running platform, if it has
// one. The answers reach the scripts as JSON through Globals::SendMessage (see docs/purchases.md).
// What a purchase is worth is for them and the server to decide.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace moonleaf {

class IAPBridge {
 public:
  static void InitIAP();
  // Takes {"productIds": [...]}.
  static void RequestProducts(const std::string& productIds);
  static void BuyProduct(const std::string& productId);
  // These two only on Android.
  static void ConsumeProduct(const std::string& token);
  static void RestoreProduct();

  // For the two stores' bridges.
  static void Send(ValueMap message);
  static void SendProductsReady(bool ready);
};

}  // namespace moonleaf
