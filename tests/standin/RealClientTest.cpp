/*
 * Runs the game client's own login against the server, first inside the test process and then as a
 * separate program. LogIn turns the outcome into a word, so that a table can pair each fault with
 * the ending the client must report. The in-process server is told which fault to play before each
 * login, while the separate one is reached only through the URL it prints.
 */
#include "base/ScopeExit.h"
#include "base/Strings.h"
#include "network/Connection.h"
#include "network/login/LoginController.h"
#include "network/login/LoginException.h"
#include "standin/server/Server.h"
#include "support/GameTest.h"

#include <csignal>
#include <thread>

namespace {

class StandinAndClient : public GameTest {
protected:
    void StartConnection() { StartScene("test-scene: {type: Template, Connection: {}, TcpConnectionBehavior: {}}"); }

    /// Runs the client's own login, and says how it ended.
    std::string LogIn(std::chrono::milliseconds realTimePerFrame = {}) {
        // The task moves on while WaitUntil runs frames, and Result throws again whatever ended
        // it. An exception of another kind is not caught here and fails the test. The sleep gives
        // a server in another process real time to answer.
        const auto login = Login::LoginController::LoginTask(
            Login::DefaultAuthServer().ToAuthServer(), "ann.1", Network::Connection::Instance(),
            {.DeviceUid = Protocol::DeviceId("device"), .Locale = "en", .Version = "60.0"}, {});
        WaitUntil([&] { return std::this_thread::sleep_for(realTimePerFrame), login.IsDone(); }, 15);
        try {
            login.Result();
            return "Success";
        } catch (const Login::LoginException& error) {
            return ToText(error.Code);
        } catch (const FormatError&) {
            return "FormatError";
        }
    }
};

TEST_F(StandinAndClient, ALoginCanBeMadeToFailInEveryWay) {
    using enum Standin::LoginFault;
    const std::pair<Standin::LoginFault, const char*> cases[] = {
        {AuthErrorStatus, "AuthServerProtocolError"},
        {AuthOversizedReply, "AuthServerDataProcessingError"},
        {AuthEmptyReply, "AuthServerEmptyResponse"},
        {AuthBlankReply, "AuthServerInvalidResponse"},
        {AuthGarbledReply, "FormatError"},
        {Disconnect, "GameServerDisconnected"},
        {Silence, "GameServerDisconnected"},
        {AuthFailed, "GameServerAuthError"},
        {Unauthorized, "GameServerUnauthorized"},
        {VersionMismatch, "GameServerVersionMismatch"},
        {TemporarilyDisabled, "GameServerProfileTemporaryDisabled"},
    };
    StartConnection();
    for (const auto& [fault, ending] : cases) {
        StandIn().FailLogins(fault);
        EXPECT_EQ(LogIn(), ending) << ToText(fault);
        Step(2);
    }
    StandIn().FailLogins(None);
    StandIn().Stop();
    EXPECT_EQ(LogIn(), "AuthServerConnectionError");
    StandIn().Start();
    EXPECT_EQ(LogIn(), "Success");
    Logged.Take("[AuthService]");
}

TEST_F(StandinAndClient, TheServerRunsAloneAtTheUrlThatItPrints) {
    const TempDir serverState;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick-standin");
    // The shell prints its process id and then becomes timeout through exec, so the id read first
    // is that of timeout, which passes SIGTERM on to the server and returns its exit status. A
    // zero from pclose therefore means that the server ended in good order.
    FILE* output =
        popen(Format("echo $$; exec timeout 120 '{}' --state-dir '{}'", program.string(), serverState.Path().string())
                  .c_str(),
              "r");
    const auto readLine = [&] {
        char line[256] = "";
        return std::string(fgets(line, sizeof line, output) ? Strings::Trim(line) : "");
    };
    const pid_t process = std::stoi(readLine());
    const ScopeExit end([&] {
        kill(process, SIGTERM);
        EXPECT_EQ(pclose(output), 0);
    });

    Options.AuthUrl = readLine();
    ASSERT_THAT(Options.AuthUrl, testing::StartsWith("http://127.0.0.1:"));
    StartConnection();
    EXPECT_EQ(LogIn(std::chrono::milliseconds(15)), "Success");
    // The state has to land in the folder given on the command line, not in the one of the test's
    // own server.
    EXPECT_TRUE(std::filesystem::exists(serverState.Path() / "standin"));
    EXPECT_FALSE(std::filesystem::exists(StateDir.Path() / "standin"));
    Stop();
}

} // namespace
