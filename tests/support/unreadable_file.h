#pragma once
// A file that exists but that no one can read, whoever runs the test (the
// superuser reads any ordinary file): a socket bound at a host path for the
// lifetime of the object. Not on Windows.

#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Testing {

class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& host) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        std::filesystem::create_directories(host.parent_path());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = host.string();
        if (path.size() >= sizeof address.sun_path) {
            ADD_FAILURE() << "socket path too long: " << path;
            return;
        }
        path.copy(address.sun_path, path.size());
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    }
    ~UnreadableFile() { close(socket_); }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    int socket_;
};

}  // namespace Testing
#endif
