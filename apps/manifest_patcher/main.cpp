// manifest_patcher: applies the build's edits to an Android manifest and writes it back.
//
//   manifest_patcher <manifest> [--theme NAME] [--activity-name NAME] [--hardware-acceleration]
//                    [--network-security-config] [--ad-id-permission] [--exported] [--output PATH]
//
// Edits run in the order given; without --output the manifest is overwritten. Exit code 0 on success, 1 when
// the file cannot be read or written, 2 on bad arguments.

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "apps/manifest_patcher/AndroidManifest.h"

namespace {

int Usage(const char* message) {
    std::fprintf(stderr,
                 "%s\nusage: manifest_patcher <manifest> [--theme NAME] [--activity-name NAME] "
                 "[--hardware-acceleration] [--network-security-config] [--ad-id-permission] [--exported] "
                 "[--output PATH]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("no manifest given");
    const std::string input = argv[1];
    std::string output;
    std::vector<std::function<void(manifest::AndroidManifest&)>> edits;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (arg == "--theme" || arg == "--activity-name" || arg == "--output") {
            const char* v = value(arg.c_str());
            if (!v) return Usage(("missing value for " + arg).c_str());
            const std::string text = v;
            if (arg == "--theme")
                edits.emplace_back([text](auto& m) { m.SetApplicationTheme(text); });
            else if (arg == "--activity-name")
                edits.emplace_back([text](auto& m) { m.SetStartingActivityName(text); });
            else
                output = text;
        } else if (arg == "--hardware-acceleration") {
            edits.emplace_back([](auto& m) { m.SetHardwareAcceleration(); });
        } else if (arg == "--network-security-config") {
            edits.emplace_back([](auto& m) { m.SetNetworkSecurityConfig(); });
        } else if (arg == "--ad-id-permission") {
            edits.emplace_back([](auto& m) { m.SetGoogleAdsIdPermission(); });
        } else if (arg == "--exported") {
            edits.emplace_back([](auto& m) { m.SetAndroidExported(); });
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    try {
        manifest::AndroidManifest m(input);
        for (const auto& edit : edits) edit(m);
        const auto written = output.empty() ? m.Save() : m.SaveAs(output);
        std::printf("Patched manifest written to %s\n", written.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manifest_patcher: %s\n", e.what());
        return 1;
    }
}
