// Both directions of the talk with Android's purchase plugin. Its texts can hold purchase tokens,
// so they stay out of the log.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace moonleaf {

class PurchasePlugin;

// Off Android its calls do nothing.
class GooglePlayIAPBridge {
 public:
  static GooglePlayIAPBridge& getInstance();

  void Init(const std::string& goName) const { Call("Init", goName); }
  void RequestProducts(const std::string& jsonData) const { Call("RequestProduct", jsonData); }
  void BuyProduct(const std::string& productId) const { Call("BuyProduct", productId); }
  void ConsumeProduct(const std::string& token) const { Call("ConsumeProduct", token); }
  void RestoreProduct() const { Call("RestoreProduct", ""); }

 private:
  GooglePlayIAPBridge();

  void Call(const std::string& method, const std::string& text) const;

  PurchasePlugin* javaObject_;
};

// The plugin calls these by name.
class IAPMessage : public Component {
 public:
  void InitIAP(const std::string& s);
  void RecieveProductInfos(const std::string& s);
  void ProductRequestFail(const std::string& message);
  void BuyProduct(const std::string& s);
  void ConsumeProduct(const std::string& s);
  void RestoreProduct(const std::string& s);
};

}  // namespace moonleaf
