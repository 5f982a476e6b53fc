// art-preview: renders symbols of the asset library to PNG.
#include <iostream>
#include <string>
#include <vector>

#include "game/Classes.h"
#include "game/ui/disableShapes/DisableShape.h"
#include "preview.h"
#include "runtime/render/png.h"

namespace {

// Printed to standard output for --help and to standard error after a refusal.
constexpr const char* kUsage =
    "usage: art-preview [--assets DIR] SYMBOL [--frame N|LABEL] [--scale S] [--no-names] [--markers] [--holders]\n"
    "                   -o FILE.png\n"
    "       art-preview [--assets DIR] --sheet FOLDER [--scale S] [--no-names] [--markers] [--holders] -o FILE.png\n"
    "FOLDER is relative to the art folder (\"samples\", \"ui/f1\"); a sheet shows every frame of every symbol.\n"
    "--markers draws a place's floor lines (blue) and blocked areas (red, arrows where they push).\n"
    "--holders builds the game's classes and draws over each furniture holder where a 40 x 40 item may be let go\n"
    "(green, its bottom centre) and where it comes to rest (red).\n";

// Gives exit code 2 for a bad command line or asset folder; main returns 1 when rendering or
// saving fails.
int refuse(const std::string& why) {
    std::cerr << "art-preview: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

// Reads the arguments into a Request, checks that they fit together, then registers classes, loads
// the library, renders and saves. Nothing is loaded until the command line has been accepted.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rt::preview::Request request;
    std::string assetsDir = HOSPITAL_ASSETS_DIR, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--no-names") {
            request.names = false;
        } else if (a == "--markers") {
            request.markers = true;
        } else if (a == "--holders") {
            request.holders = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--assets" || a == "--sheet" || a == "--frame" || a == "--scale" || a == "-o") {
            if (!hasValue) return refuse(a + " needs a value");
            // Takes the next argument whatever it looks like, so a value may begin with a dash,
            // and steps i past it.
            const std::string& v = args[++i];
            if (a == "--assets") assetsDir = v;
            else if (a == "--sheet") request.folder = v;
            else if (a == "--frame") request.frame = v;
            else if (a == "-o") output = v;
            else {
                try {
                    request.scale = std::stod(v);
                } catch (const std::exception&) {
                    // Text that is no number becomes 0, which the range check below refuses.
                    request.scale = 0;
                }
                // Written as a negated range so that NaN, which std::stod accepts and which fails
                // both comparisons, is refused too.
                if (!(request.scale > 0 && request.scale <= 16)) return refuse("--scale takes a number above 0, at most 16");
            }
        } else if (!a.empty() && a[0] != '-' && request.symbol.empty()) {
            // Only the first bare word is the symbol; a second one falls through to the unknown
            // argument refusal.
            request.symbol = a;
        } else {
            return refuse("unknown argument " + a);
        }
    }
    if (output.empty()) return refuse("-o FILE.png is needed");
    // The two tests are equal when both are empty or both are given, so this one comparison
    // refuses either case.
    if (request.symbol.empty() == request.folder.empty()) return refuse("give one SYMBOL or --sheet FOLDER");

    hospital::ui::disableShapes::registerClasses();  // markers are read as the game reads them
    if (request.holders) hospital::registerClasses();  // the holders measure with their own classes
    rt::AssetLibrary library;
    // Classes are registered before the library is loaded and put to use, and so before render
    // makes its first symbol.
    if (!library.load(assetsDir)) return refuse("no asset folder " + assetsDir);
    library.useForClasses();
    std::string error;
    rt::SurfacePtr picture = rt::preview::render(library, request, error);
    if (!picture) {
        std::cerr << "art-preview: " << error << "\n";
        return 1;
    }
    // A picture that cannot be written gives exit code 1, with no message from here.
    return rt::savePng(picture.get(), output) ? 0 : 1;
}
