/*
 * Chooses the store for the platform and gives both stores one way back to the scripts. Requests
 * go to the iPhone's bridge or, on every other platform, to the Google one. Answers do not come
 * back as return values: the bridges call Send later, which hands JSON text to
 * Globals::SendMessage.
 */
#include "interface/purchase/IAPBridge.h"

#include "battle/globals/Globals.h"
#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "interface/purchase/ApplePayIAPBridge.h"
#include "interface/purchase/GooglePlayIAPBridge.h"

namespace moonleaf {
namespace {

// The object of the start scene that carries the IAPMessage.
constexpr char kReceiver[] = "$Game";

bool OnIPhone() { return Application::GetPlatform() == Platform::IPhone; }

}  // namespace

// Tells the plugin which object its replies are meant for, so the name must match the one in the
// scene.
void IAPBridge::InitIAP() { GooglePlayIAPBridge::getInstance().Init(kReceiver); }

void IAPBridge::RequestProducts(const std::string& productIds) {
  EngineLog::Info("[IAPBridge]RequestProducts:" + productIds);
  if (OnIPhone()) return ApplePayIAPBridge::getInstance().RequestProducts(productIds);
  GooglePlayIAPBridge::getInstance().RequestProducts(productIds);
}

void IAPBridge::BuyProduct(const std::string& productId) {
  EngineLog::Info("[IAPBridge]SendBuyProduct:" + productId);
  if (OnIPhone()) return ApplePayIAPBridge::getInstance().BuyProduct(productId);
  GooglePlayIAPBridge::getInstance().BuyProduct(productId);
}

// Has no iPhone branch, nor has RestoreProduct: there the call ends in the Google bridge, which
// has no plugin to pass it to.
void IAPBridge::ConsumeProduct(const std::string& token) {
  EngineLog::Info("[IAPBridge]ConsumeProduct");
  GooglePlayIAPBridge::getInstance().ConsumeProduct(token);
}

void IAPBridge::RestoreProduct() {
  EngineLog::Info("[IAPBridge]RestoreProduct");
  GooglePlayIAPBridge::getInstance().RestoreProduct();
}

void IAPBridge::Send(ValueMap message) {
  // While no receiver is set, the message is dropped without a log entry.
  if (const auto send = Globals::SendMessage) send(ToJson(Value(std::move(message))));
}

void IAPBridge::SendProductsReady(bool ready) { Send({{"id", "IAPPRODUCT"}, {"ret", ready}}); }

}  // namespace moonleaf
