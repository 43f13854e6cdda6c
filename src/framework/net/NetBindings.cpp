/*
 * Registers the network session, its local message types and the HTTP client with the script layer
 * while static objects are initialised.
 */
#include "engine/core/Describe.h"
#include "framework/net/Http.h"
#include "framework/net/Network.h"

namespace moonleaf {
namespace {

// Calling new only makes a session; it becomes the shared one when it is assigned to Instance.
// Connect and ReConnect are registered twice: the short forms pass an empty address, which selects
// the server given to SetUp, and the port 0 is then ignored.
const auto kNetwork =
    Describe<Network>("Network")
        .Static("new", [] { return std::make_shared<Network>(); })
        .StaticProperty("Instance", &Network::Instance)
        .Property("connected", &Network::connected)
        .Method("Update", &Network::Update)
        .Method("SetOnReceivedCallback", &Network::SetOnReceivedCallback)
        .Method("StartGame", &Network::StartGame)
        .Method("OpenMainScene", &Network::OpenMainScene)
        .Method("RequestRevive", &Network::RequestRevive)
        .Method("UpdateLuaTimer", &Network::UpdateLuaTimer)
        .Method("Connect", &Network::Connect)
        .Method("Connect", [](Network& network) { return network.Connect("", 0); })
        .Method("ReConnect", &Network::ReConnect)
        .Method("ReConnect", [](Network& network) { return network.ReConnect("", 0); })
        .Method("Close", &Network::Close)
        .Method("Send", &Network::Send)
        .Method("SendString", &Network::SendString)
        .Method("SendLineSync", &Network::SendLineSync)
        .Method("ReadLineSync", &Network::ReadLineSync)
        .Method("Receive", &Network::Receive)
        .Method("OnReceive", &Network::OnReceive);

const auto kLocalMessage = DescribeEnum<Network::LocalMessage>(
    "Network.LocalMessage", {{"StartGame", Network::kStartGame},
                             {"OpenMainScene", Network::kOpenMainScene},
                             {"RequestRevive", Network::kRequestRevive}});

// Update is not among the registered methods, since the game itself calls it in every frame;
// scripts only start requests and get their callbacks.
const auto kHttp = Describe<Http>("Http")
                       .StaticProperty("Instance", &Http::Instance)
                       .Method("Get", &Http::Get)
                       .Method("Post", &Http::Post);

}  // namespace
}  // namespace moonleaf
