#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Text.h"
#include "interface/purchase/ApplePayIAPBridge.h"
#include "support/BareGame.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

struct Step {
  std::string script;
  std::string button;   // of the store's panel
  std::string message;  // to the scripts; SECRET stands for a token or a receipt
};

void Play(const std::vector<Step>& steps) {
  // The pattern is the usual 8-4-4-4-12 form: the last group is written as the fourth group of 4
  // and the 8 that follow it.
  const std::regex guid("[0-9a-f]{8}(-[0-9a-f]{4}){4}[0-9a-f]{8}");
  test::BareGame::Lua("plugin = World.Find('$Game'):GetComponent('IAPMessage')");
  for (const auto& [script, button, message] : steps) {
    SCOPED_TRACE(script);
    // The first message of the step before is kept in `last`, so that a script can take the token
    // out of it.
    test::BareGame::Lua("last, messages = messages[1], {} " + script);
    test::RunFrames(2);
    if (!button.empty()) test::BareGame::Click("StandIn", button);
    test::RunFrames(2);
    const std::string heard = test::BareGame::Lua("return table.concat(messages)").AsString();
    EXPECT_EQ(std::regex_replace(heard, guid, "SECRET"), message);
    // The real token is looked up in the log, since `heard` still has it before the replacement.
    if (std::smatch secret; std::regex_search(heard, secret, guid)) {
      EXPECT_EQ(test::CountLogged(secret.str()), 0);
    }
  }
  // Covers the steps whose scripts pass the word SECRET themselves, among them those with
  // malformed text.
  EXPECT_EQ(test::CountLogged("SECRET"), 0);
}

const std::string kRequest = R"(IAPBridge.RequestProducts('{"productIds":["jade"]}'))";
const std::string kBuy = "IAPBridge.BuyProduct('jade')";
const std::string kFailing = "StandInStores.outcome = StandInOutcome.Fail ";

TEST(Purchase, OnAndroid) {
  test::BareGame game({.platform = Platform::Android});
  game.Start();
  test::ExpectError("not a JSON object");
  // The messages are compared as text, so the order of the keys counts too. A bought product stays
  // in the store until it is consumed: Restore lists it again, its own token consumes it, and a
  // made-up one fails. The steps with `plugin` feed the receiving side directly: the fixed id
  // replaces one in the text, and text that is no JSON object brings an error and no message.
  Play({
      {"IAPBridge.InitIAP()", "", R"({"id":"IAPINIT","ret":"SUCCESS"})"},
      {kRequest, "",
       R"({"products":[{"productId":"jade","price":"$0.00"}],"id":"IAPPRODUCT","ret":true})"},
      {kBuy, "cancel", R"({"RET":"CANCEL","productId":"jade","id":"IAPBUY","channel":"google"})"},
      {kBuy, "finish",
       R"({"RET":"SUCCESS","productId":"jade","token":"SECRET","id":"IAPBUY","channel":"google"})"},
      {"token = require('rapidjson').decode(last).token IAPBridge.RestoreProduct()", "",
       R"({"purchases":[{"RET":"SUCCESS","productId":"jade","token":"SECRET"}],)"
       R"("id":"IAPRESTORE","channel":"google"})"},
      {"IAPBridge.ConsumeProduct(token)", "",
       R"({"id":"IAPCONSUME","channel":"google","ret":"SUCCESS"})"},
      {"IAPBridge.ConsumeProduct('SECRET')", "",
       R"({"id":"IAPCONSUME","channel":"google","ret":"FAIL"})"},
      {kFailing + kRequest, "", R"({"id":"IAPPRODUCT","ret":false})"},

      {R"(plugin:RecieveProductInfos('{"id":7,"a":1}'))", "",
       R"({"id":"IAPPRODUCT","a":1,"ret":true})"},
      {"plugin:RecieveProductInfos('')", "", ""},
      {R"(plugin:ConsumeProduct('{"t":"SECRET"}'))", "",
       R"({"id":"IAPCONSUME","channel":"google","ret":"{\"t\":\"SECRET\"}"})"},
      {"plugin:BuyProduct('{SECRET')", "", ""},
      {R"(plugin:RestoreProduct('["SECRET"]'))", "", ""},
  });
}

TEST(Purchase, OnTheIPhone) {
  const std::string cancelled = R"({"id":"IAPBUY","RET":"CANCEL","channel":"applepay"})";
  const std::string bought = R"({"id":"IAPBUY","RET":"SUCCESS","channel":"applepay",)"
                             R"("productId":"jade","data":"{\"receipt-data\":\"SECRET\"}"})";
  test::BareGame game({.platform = Platform::IPhone});
  game.Start();
  // The scripts hear only CANCEL for these failures; the cause is found in the log alone.
  for (const char* error : {"controller is null", "no product with productId:gold", "UserCancelled",
                            "PaymentDeclined", "PurchasingUnavailable"}) {
    test::ExpectError(error);
  }
  // As after a restart.
  ApplePayIAPBridge::getInstance().ProcessPurchase({"jade", R"({"Payload":"SECRET"})"});
  // A purchase that the store delivers unasked, before any products are requested, reaches the
  // scripts at once.
  EXPECT_EQ(game.Lua("return messages[1]").AsString(), bought);
  // Buying before the products are requested counts as cancelled, as does an unknown product. A
  // purchase that stalls gives no message and must not block the next one, which fails and is
  // answered.
  Play({
      {"IAPBridge.InitIAP() IAPBridge.ConsumeProduct('SECRET') IAPBridge.RestoreProduct()", "", ""},
      {kBuy, "", cancelled},
      {kRequest, "", R"({"id":"IAPPRODUCT","ret":true})"},
      {"IAPBridge.BuyProduct('gold')", "", cancelled},
      {kBuy, "cancel", cancelled},
      {kBuy, "finish", bought},
      {"StandInStores.outcome = StandInOutcome.Stall " + kBuy, "", ""},
      {kFailing + kBuy, "", cancelled},
      {kRequest, "", R"({"id":"IAPPRODUCT","ret":false})"},
      {"StandInStores.hasNetwork = false " + kBuy, "", ""},
  });
}

TEST(Purchase, ADesktopHasNoStore) {
  test::BareGame game;
  game.Start();
  // Without a platform in the options the calls must do nothing: no message comes and no panel
  // opens.
  Play({{"IAPBridge.InitIAP() " + kRequest + kBuy, "", ""}});
  EXPECT_FALSE(World::Find("StandIn"));
}

}  // namespace
}  // namespace moonleaf
