// fake-site: serves the sample replies of the maker's server on 127.0.0.1,
// so the game can be run against it with --site.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "fake_site.h"
#include "runtime/base/file.h"
#include "runtime/base/parse.h"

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
                 "Run the game against it with: hospital --site http://127.0.0.1:PORT\n";
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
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
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    std::cout << "fake-site: serving " << site.root() << " (Ctrl+C stops)" << std::endl;
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    site.stop();
    return 0;
}
