// Reads any bytes as the auth service's reply, as the login does: the token and the game server's address, which the
// connection then parses. A reply may be refused with one of our own errors; what is read must be written in a form
// that reads back the same.

#include "engine/net/Json.h"
#include "engine/net/Url.h"
#include "network/login/AuthService.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    JsonObject reply;
    try {
        reply = JsonObject::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    const Login::AuthServerResult result{reply.GetString("token"), reply.GetString("server")};
    if (Login::AuthService::AuthResultIsValid(result))
        Url::TryParse("tcp://" + result.server);

    const std::string written = reply.ToString();
    if (JsonObject::Parse(written).ToString() != written)
        std::abort();
    return 0;
}
