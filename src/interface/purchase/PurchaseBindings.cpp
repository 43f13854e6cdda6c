/*
 * Makes the purchase calls reachable from scripts: two classes are described to the script layer
 * while static objects are initialized. IAPBridge offers static functions, to be called without an
 * object; IAPMessage is described as a component, so its methods run on an instance.
 */
#include "engine/core/Describe.h"
#include "interface/purchase/GooglePlayIAPBridge.h"
#include "interface/purchase/IAPBridge.h"

namespace moonleaf {
namespace {

const auto kBridge = Describe<IAPBridge>("IAPBridge")
                         .Static("InitIAP", &IAPBridge::InitIAP)
                         .Static("RequestProducts", &IAPBridge::RequestProducts)
                         .Static("BuyProduct", &IAPBridge::BuyProduct)
                         .Static("ConsumeProduct", &IAPBridge::ConsumeProduct)
                         .Static("RestoreProduct", &IAPBridge::RestoreProduct);

// These strings are the names that scripts use, so even "RecieveProductInfos" must keep its
// spelling while callers rely on it.
const auto kMessage = Describe<IAPMessage, Component>("IAPMessage")
                          .Method("InitIAP", &IAPMessage::InitIAP)
                          .Method("RecieveProductInfos", &IAPMessage::RecieveProductInfos)
                          .Method("ProductRequestFail", &IAPMessage::ProductRequestFail)
                          .Method("BuyProduct", &IAPMessage::BuyProduct)
                          .Method("ConsumeProduct", &IAPMessage::ConsumeProduct)
                          .Method("RestoreProduct", &IAPMessage::RestoreProduct);

}  // namespace
}  // namespace moonleaf
