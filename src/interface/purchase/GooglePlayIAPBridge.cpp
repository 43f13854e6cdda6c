/*
 * Carries purchase calls to Android's plugin and turns the plugin's replies into messages for the
 * scripts. GooglePlayIAPBridge sends a method name with one text; the answers arrive separately,
 * at the methods of IAPMessage. Replies that hold a JSON object go through Forward, which labels
 * them, while plain texts are wrapped in a new message.
 */
#include "interface/purchase/GooglePlayIAPBridge.h"

#include "device/Stores.h"
#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "interface/purchase/IAPBridge.h"

namespace moonleaf {
namespace {

constexpr char kChannel[] = "google";

// Passes on the plugin's object with the id and one more member set.
void Forward(const std::string& text, const std::string& id, const ValueEntry& member) {
  Value parsed;
  try {
    parsed = ParseJson(text);
  } catch (const ValueError&) {
    // Refused below, without the reason, which could quote the text.
  }
  if (!parsed.IsMap())
    return EngineLog::Error(id + ": the purchase plugin's text is not a JSON object");
  // Works on a copy, keeping the plugin's own members. For BuyProduct, {"token": "t"} goes out
  // with id IAPBUY and channel google added.
  ValueMap message = parsed.AsMap();
  SetMember(message, "id", id);
  SetMember(message, member.key, member.value);
  IAPBridge::Send(std::move(message));
}

}  // namespace

GooglePlayIAPBridge& GooglePlayIAPBridge::getInstance() {
  static GooglePlayIAPBridge instance;
  return instance;
}

// The platform and plugin are looked up once, at the first getInstance, so
// PurchasePlugin::instance must be set by then. The pointer is not owned, and the plugin has to
// stay alive as long as calls are made.
GooglePlayIAPBridge::GooglePlayIAPBridge()
    : javaObject_(Application::GetPlatform() == Platform::Android ? PurchasePlugin::instance.get()
                                                                  : nullptr) {}

void GooglePlayIAPBridge::Call(const std::string& method, const std::string& text) const {
  if (javaObject_) javaObject_->Call(method, text);
}

void IAPMessage::InitIAP(const std::string& s) { IAPBridge::Send({{"id", "IAPINIT"}, {"ret", s}}); }

void IAPMessage::RecieveProductInfos(const std::string& s) {
  EngineLog::Info("IAP RecieveProductInfos: " + s);
  // An empty text sends no message at all. Otherwise ret is true, the counterpart of the false
  // that ProductRequestFail sends under the same id.
  if (!s.empty()) Forward(s, "IAPPRODUCT", {"ret", true});
}

void IAPMessage::ProductRequestFail(const std::string& message) {
  EngineLog::Info("IAP ProductRequestFail: " + message);
  IAPBridge::SendProductsReady(false);
}

void IAPMessage::BuyProduct(const std::string& s) { Forward(s, "IAPBUY", {"channel", kChannel}); }

void IAPMessage::ConsumeProduct(const std::string& s) {
  EngineLog::Info("IAP ConsumeProduct: ");
  // Here ret holds the plugin's text unparsed, not a truth value as in IAPPRODUCT. The log line
  // leaves the text out.
  IAPBridge::Send({{"id", "IAPCONSUME"}, {"channel", kChannel}, {"ret", s}});
}

void IAPMessage::RestoreProduct(const std::string& s) {
  EngineLog::Info("IAP Restore: ");
  Forward(s, "IAPRESTORE", {"channel", kChannel});
}

}  // namespace moonleaf
