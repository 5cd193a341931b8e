/*
 * Opens, feeds and reads one TCP connection to a host. Open resolves the name and tries each
 * address in turn through ConnectWithin. ConnectWithin connects in non-blocking mode, so a silent
 * address costs at most the timeout, then restores blocking mode. Send writes a whole line ended
 * with CR LF. ReadAvailable does one recv into the line buffer, which NextLine later drains. Open
 * must succeed before Send or ReadAvailable is of use, and Close may be called at any time.
 */
#include "app/cli/HostConnection.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::cli {

namespace {

// Connects without blocking longer than the time given.
int ConnectWithin(const addrinfo& address, int timeoutMs) {
    // SOCK_CLOEXEC keeps the socket from passing to a program this process starts.
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, address.ai_addr, address.ai_addrlen);
    // A non-blocking connect usually answers EINPROGRESS. The socket becomes writable when the
    // attempt finishes, and SO_ERROR then tells success from refusal. On a timeout or a poll
    // failure rc stays nonzero and the socket is closed below.
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, timeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            rc = error == 0 ? 0 : -1;
        }
    }
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, flags);
    return fd;
}

}  // namespace

std::string HostConnection::Open(const std::string& host, std::uint16_t port, int timeoutMs) {
    // Any earlier connection and its unread bytes are dropped first.
    Close();
    buffer_ = {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
        rc != 0) {
        return ::gai_strerror(rc);
    }
    // Stops at the first address that connects; fd_ stays -1 when none does.
    for (const addrinfo* a = found; a != nullptr && fd_ < 0; a = a->ai_next)
        fd_ = ConnectWithin(*a, timeoutMs);
    ::freeaddrinfo(found);
    return fd_ >= 0 ? std::string() : "no answer on port " + std::to_string(port);
}

void HostConnection::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool HostConnection::Send(std::string_view line) {
    if (fd_ < 0) return false;
    const std::string bytes = std::string(line) + "\r\n";
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a signal. A
        // short send loops on the bytes that remain.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string HostConnection::ReadAvailable() {
    char bytes[4096];
    const ssize_t n = ::recv(fd_, bytes, sizeof bytes, 0);
    // An interrupted read is not a failure; the caller simply polls again.
    if (n < 0 && errno == EINTR) return {};
    if (n < 0) return std::strerror(errno);
    if (n == 0) return "closed by the host";
    if (!buffer_.Append(std::string_view(bytes, static_cast<std::size_t>(n)))) {
        return "a line longer than " + std::to_string(MaxHostLineLength) + " characters";
    }
    return {};
}

}  // namespace corvane::cli
