// A package from any bytes, extracted into a folder of a sandbox. Nothing is
// ever written outside that folder; a package refused for its content writes
// nothing; what an accepted package wrote packs and extracts again the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/busy.h"

#include <QDir>

namespace {

void Extract(const std::string& package, const std::string& folder) {
    QDir().mkpath(QString::fromStdString(folder));
    tlv::ExtractPackage(package, folder + "/");
}

// Every file of the sandbox is the package itself or lies below out/.
void CheckInsideOut(const fuzz::Scratch& sandbox) {
    for (const auto& [path, bytes] : fuzz::FilesBelow(sandbox.path())) {
        (void)bytes;
        FUZZ_CHECK(path == "package.tlv" || path.rfind("out/", 0) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Init();
    static fuzz::Scratch sandbox("package");
    static fuzz::Scratch second("package-again");
    sandbox.Fresh();
    const std::string package = sandbox.file("package.tlv");
    fuzz::WriteFile(package, fuzz::Bytes(data, size));
    const std::string out = sandbox.file("out");
    try {
        Extract(package, out);
    } catch (const tlv::IoError&) {
        // The disk refused a file (a name that is a folder already): what was
        // written stays, but inside the folder.
        CheckInsideOut(sandbox);
        return 0;
    } catch (const tlv::GameError&) {
        CheckInsideOut(sandbox);
        FUZZ_CHECK(fuzz::FilesBelow(out).empty());
        return 0;
    }
    CheckInsideOut(sandbox);

    fuzz::Accepted();
    const auto files = fuzz::FilesBelow(out);
    std::vector<tlv::PackageRecord> records;
    for (const auto& [path, bytes] : files) {
        std::string name = path;
        for (char& c : name)
            if (c == '/') c = '\\';
        records.push_back({name, bytes});
    }
    second.Fresh();
    const std::string again = second.file("package.tlv");
    fuzz::WriteFile(again, tlv::BuildPackage(records));
    Extract(again, second.file("out"));
    FUZZ_CHECK(fuzz::FilesBelow(second.file("out")) == files);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    fuzz::CopySeeds(dir, {fuzz::WorldPath("stream\\hist.tlv")});
    fuzz::WriteSeed(dir, "small.tlv",
                    tlv::BuildPackage({{"a.txt", "first"}, {"sub\\b.bin", std::string("\0\1\2", 3)}, {"empty", ""}}));
}
