#pragma once
// The maker's web server for the update check's tests: tests/update/https_server.py
// on 127.0.0.1, with a certificate for 127.0.0.1 from a CA made for this test
// program with `openssl` (its certificate is CaFile). One server serves the
// whole test program; it is stopped when the object ends, and stops by itself
// if the test program dies.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace Testing {

class TestHttpsServer {
public:
    TestHttpsServer() : folder_(std::filesystem::temp_directory_path() / ("corvane-https-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(Root());
        MakeCertificates();
        Start();
    }
    ~TestHttpsServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    int Port() const { return port_; }
    std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // The folder served as "/".
    std::filesystem::path Root() const { return folder_ / "root"; }
    std::filesystem::path CaFile() const { return folder_ / "ca.pem"; }

    // Serves bytes at path ("/media/...").
    void Publish(const std::string& path, const std::string& bytes) const {
        const auto file = Root() / path.substr(1);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Every path asked for since the last Clear, in order.
    std::string Requests() const {
        std::ifstream in(Root() / "requests.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // rules.json as https_server.py reads it.
    void SetRules(const std::string& json) const { std::ofstream(Root() / "rules.json") << json; }
    void Clear() const {
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root());
    }

private:
    void Run(const std::string& command) const {
        if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
            throw std::runtime_error("failed: " + command);
    }

    void MakeCertificates() const {
        const std::string at = folder_.string() + "/";
        std::ofstream(at + "server.ext") << "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
                                            "extendedKeyUsage=serverAuth\n";
        Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
            "'/CN=Corvane Test CA' -addext basicConstraints=critical,CA:TRUE -addext "
            "keyUsage=critical,keyCertSign,cRLSign -keyout " + at + "ca.key -out " + at + "ca.pem");
        Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 -keyout " + at +
            "server.key -out " + at + "server.csr");
        Run("openssl x509 -req -days 2 -in " + at + "server.csr -CA " + at + "ca.pem -CAkey " + at +
            "ca.key -CAcreateserial -extfile " + at + "server.ext -out " + at + "server.pem");
    }

    void Start() {
        const std::string script = std::string(CORVANE_TEST_DATA) + "/update/https_server.py";
        const std::string at = folder_.string() + "/";
        const std::string root = Root().string(), cert = at + "server.pem", key = at + "server.key",
                          portFile = at + "port";
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Stopped with the test program, whatever ends it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            execlp("python3", "python3", script.c_str(), "--root", root.c_str(), "--cert", cert.c_str(), "--key",
                   key.c_str(), "--port-file", portFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 1000 && !std::filesystem::exists(portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(portFile) >> port_;
        if (port_ <= 0) throw std::runtime_error("the test HTTPS server did not start");
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace Testing
