// fake-site: serves the sample replies of the maker's server on 127.0.0.1,
// so the game can be run against it with --site.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "fake_site.h"
#include "runtime/base/file.h"
#include "runtime/base/parse.h"

extern char** environ;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void usage() {
    std::cout << "Usage: fake-site [--port N] [--files DIR]\n\n"
                 "Serves the maker's sample replies on http://127.0.0.1:PORT until interrupted:\n"
                 "  /                     the site root (GET and HEAD)\n"
                 "  /getConfig.php        the advert configuration\n"
                 "  /appinfo/getinfo/     the app-info reply, its addresses pointing here\n"
                 "  /appresource/pages/   the parents and more-apps pages\n"
                 "--files DIR serves every file under DIR at its relative path (with Range),\n"
                 "for example DIR/res/promo.pkg as /res/promo.pkg.\n"
                 "Run the game against it with: hospital --site http://127.0.0.1:PORT\n"
                 "or let it run one: fake-site [--files DIR] -- COMMAND ARGS... serves while COMMAND\n"
                 "runs (with --site ROOT added to its arguments) and exits with its status.\n";
}

// Runs the command against the site, with --site ROOT added; its exit status.
int runCommand(fakesite::FakeSite& site, std::vector<std::string> command) {
    command.push_back("--site");
    command.push_back(site.root());
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "fake-site: cannot start " << command.front() << "\n";
        return 127;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    site.stop();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string files;
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            command.assign(argv + i + 1, argv + argc);
            if (command.empty()) {
                std::cerr << "fake-site: no command after --\n";
                return 2;
            }
            port = 0;
            break;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--port" && i + 1 < argc && rt::parseNumber(argv[i + 1], port) && port >= 0 && port < 65536) {
            ++i;
        } else if (a == "--files" && i + 1 < argc) {
            files = argv[++i];
        } else {
            std::cerr << "fake-site: bad argument '" << a.substr(0, 200) << "' (see --help)\n";
            return 2;
        }
    }
    fakesite::FakeSite site;
    if (!site.start(port)) {
        std::cerr << "fake-site: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    fakesite::addSampleRoutes(site);
    if (!files.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(files, ec)) {
            std::cerr << "fake-site: no folder " << files << "\n";
            return 2;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(files, ec)) {
            if (!entry.is_regular_file()) continue;
            auto bytes = rt::readFile(entry.path().string());
            if (!bytes) continue;
            std::string path = "/" + std::filesystem::relative(entry.path(), files).generic_string();
            site.file(path, std::move(*bytes));
            std::cout << "fake-site: file " << path << "\n";
        }
    }
    site.onRequest([](const fakesite::LoggedRequest& r) {
        std::string line = r.method + " " + r.path;
        char sep = '?';
        for (auto& [k, v] : r.query) {
            line += sep + k + "=" + v;
            sep = '&';
        }
        std::cout << line << std::endl;
    });
    if (!command.empty()) return runCommand(site, command);
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    std::cout << "fake-site: serving " << site.root() << " (Ctrl+C stops)" << std::endl;
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    site.stop();
    return 0;
}
