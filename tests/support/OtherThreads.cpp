#include "support/OtherThreads.h"

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <map>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

/// Whether a thread is running or waiting for the disk, from its open "stat" file: "id (name) state ...".
bool IsBusy(int statFile) {
    char buffer[64];
    const ssize_t length = pread(statFile, buffer, sizeof buffer, 0);
    const std::string_view line(buffer, std::max<ssize_t>(length, 0));
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd != line.npos && (line.substr(nameEnd).starts_with(") R") || line.substr(nameEnd).starts_with(") D"));
}

/// It allocates nothing once it has seen as many threads, since a test may count what a frame allocates.
bool IsAnyOtherBusy() {
    // The files stay open between calls, which halves the cost of a look.
    static std::vector<std::pair<long, int>> statFiles, alive;
    alive.clear();
    const std::unique_ptr<DIR, int (*)(DIR*)> threads(opendir("/proc/self/task"), closedir);
    while (const dirent* entry = threads ? readdir(threads.get()) : nullptr) {
        const long thread = std::strtol(entry->d_name, nullptr, 10);
        if (thread <= 0 || thread == gettid())
            continue;
        const auto known = std::ranges::find(statFiles, thread, &std::pair<long, int>::first);
        int file = known != statFiles.end() ? std::exchange(known->second, -1) : -1;
        if (file < 0) {
            char path[64];
            std::snprintf(path, sizeof path, "/proc/self/task/%ld/stat", thread);
            file = open(path, O_RDONLY | O_CLOEXEC);
        }
        if (file >= 0)
            alive.emplace_back(thread, file);
    }
    for (const auto& [thread, file] : statFiles)
        if (file >= 0)
            close(file);
    statFiles.swap(alive);
    return std::ranges::any_of(statFiles, [](const auto& entry) { return IsBusy(entry.second); });
}

/// The states of a TCP socket, as the system numbers them.
enum State {
    Established = 1,
    SynSent,
    SynReceived,
    FinWait1,
    FinWait2,
    TimeWait,
    Closed,
    CloseWait,
    LastAck,
    Listening,
    Closing,
};

/// An IPv4 address and port, as in /proc/net/tcp: "0100007F:1F90".
using Address = std::pair<uint32_t, uint16_t>;

std::optional<Address> AddressOf(int file, bool ofPeer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int failed = ofPeer ? getpeername(file, reinterpret_cast<sockaddr*>(&address), &size)
                              : getsockname(file, reinterpret_cast<sockaddr*>(&address), &size);
    if (failed || address.sin_family != AF_INET)
        return std::nullopt;
    return Address{address.sin_addr.s_addr, ntohs(address.sin_port)};
}

/// A TCP socket of this process.
struct Socket {
    Address Local;
    std::optional<Address> Peer;
    tcp_info Info{};
    int Unread = 0;
};

/// Kept between calls, as the list of threads is.
const std::vector<Socket>& OwnSockets() {
    static std::vector<Socket> sockets;
    static std::vector<ino_t> seen;
    sockets.clear();
    seen.clear();
    const std::unique_ptr<DIR, int (*)(DIR*)> files(opendir("/proc/self/fd"), closedir);
    while (const dirent* entry = files ? readdir(files.get()) : nullptr) {
        const int file = std::atoi(entry->d_name);
        struct stat status {};
        if (entry->d_name[0] == '.' || fstat(file, &status) || !S_ISSOCK(status.st_mode) ||
            std::ranges::find(seen, status.st_ino) != seen.end())
            continue;
        seen.push_back(status.st_ino);
        int protocol = 0;
        socklen_t size = sizeof protocol;
        if (getsockopt(file, SOL_SOCKET, SO_PROTOCOL, &protocol, &size) || protocol != IPPROTO_TCP)
            continue;
        const std::optional<Address> local = AddressOf(file, false);
        if (!local)
            continue;
        Socket& socket = sockets.emplace_back(Socket{*local, AddressOf(file, true)});
        size = sizeof socket.Info;
        getsockopt(file, IPPROTO_TCP, TCP_INFO, &socket.Info, &size);
        ioctl(file, SIOCINQ, &socket.Unread);
    }
    return sockets;
}

/// The states of the loopback sockets that no descriptor of this process holds, such as one closed while its last
/// bytes or its end were still on their way, or one that the listener has not yet accepted.
std::map<std::pair<Address, Address>, int> SystemSockets() {
    std::map<std::pair<Address, Address>, int> states;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        unsigned slot = 0, localIp = 0, localPort = 0, peerIp = 0, peerPort = 0, state = 0;
        if (std::sscanf(line.c_str(), " %u: %X:%X %X:%X %X", &slot, &localIp, &localPort, &peerIp, &peerPort, &state) ==
            6)
            states[{{localIp, localPort}, {peerIp, peerPort}}] = static_cast<int>(state);
    }
    return states;
}

/// Whether every byte and every end that a socket of this process sent has reached the other end, and whatever a
/// thread reads has been read. Only the links of `polledPort` may hold what they received, for the frame to read.
bool IsLoopbackQuiet(int polledPort) {
    const std::vector<Socket>& sockets = OwnSockets();
    std::optional<std::map<std::pair<Address, Address>, int>> system;
    for (const Socket& socket : sockets) {
        const int state = socket.Info.tcpi_state;
        const bool isPolled = socket.Local.second == polledPort;
        if (state == SynSent || state == SynReceived || state == FinWait1 || state == Closing || state == LastAck)
            return false;
        if (state == Listening) {
            // Those waiting to be accepted.
            if (!isPolled && socket.Info.tcpi_unacked > 0)
                return false;
            continue;
        }
        if (!isPolled && (socket.Unread > 0 || state == CloseWait))
            return false;
        if (!socket.Peer || (state != Established && state != CloseWait))
            continue;
        const auto peer = std::ranges::find_if(
            sockets, [&](const Socket& other) { return other.Local == socket.Peer && other.Peer == socket.Local; });
        if (peer != sockets.end()) {
            // Whatever was sent again counts once, and what is still queued counts too.
            const tcp_info& sent = socket.Info;
            if (peer->Info.tcpi_bytes_received !=
                sent.tcpi_bytes_sent - sent.tcpi_bytes_retrans + sent.tcpi_notsent_bytes)
                return false;
            continue;
        }
        // The other end has been closed, or is yet to be accepted, or lives in another process.
        if (!system)
            system = SystemSockets();
        const auto other = system->find({*socket.Peer, socket.Local});
        if (other != system->end() && other->second != Established && other->second != FinWait2 &&
            other->second != TimeWait && other->second != Closed)
            return false;
    }
    return true;
}

} // namespace

void WaitForOtherThreads(int polledPort) {
    using namespace std::chrono;
    const auto patience = steady_clock::now() + 250ms;
    // A thread that sleeps before and after the sockets are found quiet has had nothing to wake it in between.
    while ((IsAnyOtherBusy() || !IsLoopbackQuiet(polledPort) || IsAnyOtherBusy()) && steady_clock::now() < patience)
        std::this_thread::sleep_for(50us);
}

void WaitForAnswers(int polledPort) {
    using namespace std::chrono;
    const auto patience = steady_clock::now() + 250ms;
    // The other threads slept before the frame, and only what was sent since can have woken one.
    while ((!IsLoopbackQuiet(polledPort) || IsAnyOtherBusy()) && steady_clock::now() < patience)
        std::this_thread::sleep_for(50us);
}
