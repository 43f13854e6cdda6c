/*
 * Stands in for both phone stores, with answers that follow the settings in StandInStores. A
 * purchase that may go through shows a payment panel first. StandInPlugin answers by name, calling
 * a method on the object that "Init" named, while StandInAppStore calls the Listener given to
 * Initialize. So both need their initialising call before any other request.
 */
#include "device/Stores.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Guid.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"

namespace moonleaf {
namespace {

using StandIn::Outcome;

constexpr char kPrice[] = "$0.00";

std::string Json(ValueMap members) { return ToJson(Value(std::move(members))); }

void AskToPay(const std::string& productId, Action paid, Action cancelled) {
  StandIn::Ask("Store (stand-in)",
               "A phone would ask you to pay for \"" + productId + "\" here.\nNothing is charged.",
               {{"cancel", "Cancel", std::move(cancelled)}, {"finish", "Buy", std::move(paid)}});
}

// docs/purchases.md lists the texts that it sends.
class StandInPlugin : public PurchasePlugin {
 public:
  void Call(const std::string& method, const std::string& text) override {
    // Kept even when stalling, so that later calls have a receiver once the outcome changes.
    if (method == "Init") receiver_ = text;
    if (StandInStores::outcome == Outcome::Stall) return;
    const bool works = StandInStores::outcome == Outcome::Succeed && StandInStores::hasNetwork;
    if (method == "Init") Send("InitIAP", Verdict(works));
    if (method == "RequestProduct") ListProducts(text, works);
    if (method == "BuyProduct") Buy(text, works);
    // Consume runs only when the store works, so a failed attempt leaves the purchase to be
    // restored.
    if (method == "ConsumeProduct") Send("ConsumeProduct", Verdict(works && Consume(text)));
    if (method == "RestoreProduct") {
      Send("RestoreProduct", Json({{"purchases", Value(works ? unconsumed_ : ValueList{})}}));
    }
  }

 private:
  static std::string Verdict(bool success) { return success ? "SUCCESS" : "FAIL"; }

  void ListProducts(const std::string& request, bool works) const {
    if (!works) return Send("ProductRequestFail", "the store is not available");
    ValueList products;
    const Value productIds = ParseJson(request)["productIds"];
    for (const Value& id : productIds.AsList()) {
      products.emplace_back(ValueMap{{"productId", id}, {"price", kPrice}});
    }
    Send("RecieveProductInfos", Json({{"products", Value(std::move(products))}}));
  }

  void Buy(const std::string& productId, bool works) {
    const auto refuse = [this, productId](const char* why) {
      Send("BuyProduct", Json({{"RET", why}, {"productId", productId}}));
    };
    if (!works) return refuse("FAIL");
    // The purchase is recorded before it is reported, so RestoreProduct lists it until its token
    // is consumed.
    const auto pay = [this, productId] {
      const ValueMap purchase{{"RET", "SUCCESS"}, {"productId", productId}, {"token", NewGuid()}};
      unconsumed_.emplace_back(purchase);
      Send("BuyProduct", Json(purchase));
    };
    AskToPay(productId, pay, [refuse] { refuse("CANCEL"); });
  }

  // Consuming a token twice fails the second time, since nothing is left to erase.
  bool Consume(const std::string& token) {
    return std::erase_if(unconsumed_, [&](const Value& it) { return it["token"] == token; }) > 0;
  }

  // The receiver's name is copied now but looked up in the next frame, so an object created
  // meanwhile still gets the answer; if there is none by then, the answer is lost with a warning.
  void Send(std::string method, std::string text) const {
    StandIn::Later([receiver = receiver_, method, text] {
      SceneObject* object = World::Find(receiver);
      if (!object) return EngineLog::Warning("No object takes the purchase plugin's " + method);
      // Every component that has the method gets the text, not just the first.
      for (Described* component : object->GetAll<Component>()) {
        const ClassInfo& type = component->Class();
        if (type.FindMethod(method)) type.Call(method, component, ValueList(1, text));
      }
    });
  }

  std::string receiver_;
  ValueList unconsumed_;
};

class StandInAppStore : public AppStore {
 public:
  bool HasNetwork() const override { return StandInStores::hasNetwork; }

  void Initialize(std::vector<std::string> productIds, Listener& listener) override {
    products_ = std::move(productIds);
    // Only the address is kept, so the listener must outlive every answer.
    listener_ = &listener;
    if (StandInStores::outcome == Outcome::Stall) return;
    StandIn::Later([this] {
      // The settings are read again when the answer is due, so a change made after the call still
      // counts.
      if (StandInStores::outcome == Outcome::Succeed && HasNetwork()) {
        listener_->OnInitialized(*this);
      } else {
        listener_->OnInitializeFailed("PurchasingUnavailable");
      }
    });
  }

  bool IsAvailable(const std::string& productId) const override {
    return std::ranges::count(products_, productId) > 0;
  }

  void InitiatePurchase(const std::string& productId) override {
    if (StandInStores::outcome == Outcome::Fail)
      return StandIn::Later(Failing(productId, "PaymentDeclined"));
    // A stall here reports the deferral and never calls ProcessPurchase for that request.
    if (StandInStores::outcome == Outcome::Stall) {
      return StandIn::Later([this, productId] { listener_->OnDeferred(productId); });
    }
    const auto pay = [this, productId] {
      listener_->ProcessPurchase({productId, Json({{"Payload", NewGuid()}})});
    };
    AskToPay(productId, pay, Failing(productId, "UserCancelled"));
  }

 private:
  // Makes an action rather than calling the listener, so that it can serve both Later and a
  // panel's button.
  Action Failing(const std::string& productId, const char* reason) const {
    return [this, productId, reason] { listener_->OnPurchaseFailed(productId, reason); };
  }

  std::vector<std::string> products_;
  Listener* listener_ = nullptr;
};

}  // namespace

std::unique_ptr<PurchasePlugin> PurchasePlugin::instance = std::make_unique<StandInPlugin>();
std::unique_ptr<AppStore> AppStore::instance = std::make_unique<StandInAppStore>();

}  // namespace moonleaf
