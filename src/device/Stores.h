// The two phone stores, and the desktop's stand-ins for them. A stand-in's purchase is a panel with
// the buttons "finish" and "cancel"; it takes no money. All of it runs on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/StandIn.h"

namespace moonleaf {

// Android's purchase plugin: a Java activity whose methods take one text each. It answers by
// calling a method, again with one text, on the scene object that "Init" has named.
class PurchasePlugin {
 public:
  static std::unique_ptr<PurchasePlugin> instance;

  virtual ~PurchasePlugin() = default;

  virtual void Call(const std::string& method, const std::string& text) = 0;
};

// The iPhone's purchasing package. All products are consumable.
class AppStore {
 public:
  struct Purchase {
    std::string productId;
    std::string receipt;  // JSON with the member "Payload"
  };
  enum class Processing { Complete, Pending };

  class Listener {
   public:
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual Processing ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    virtual void OnInitialized(AppStore& controller) = 0;
    virtual void OnDeferred(const std::string& productId) = 0;

   protected:
    ~Listener() = default;
  };

  static std::unique_ptr<AppStore> instance;

  virtual ~AppStore() = default;

  virtual bool HasNetwork() const = 0;
  virtual void Initialize(std::vector<std::string> productIds, Listener& listener) = 0;
  virtual bool IsAvailable(const std::string& productId) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

// How both stand-ins behave. A stalled purchase on the iPhone is a deferred one.
struct StandInStores {
  static inline StandIn::Outcome outcome = StandIn::Outcome::Succeed;
  static inline bool hasNetwork = true;
};

}  // namespace moonleaf
