// The replay driver of a fuzz target, for builds without libFuzzer:
//   fuzz_NAME --seeds DIR      writes the target's seeds from the generated world
//   fuzz_NAME PATH...          runs every file (folders: every file below) through it
//   fuzz_NAME --accepted PATH...   the same, failing when the reader accepted none
// A broken promise aborts, as under libFuzzer; otherwise it prints the count.
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "fuzz_common.h"

int main(int argc, char** argv) {
    fuzz::Init();
    if (argc == 3 && std::string(argv[1]) == "--seeds") {
        FuzzWriteSeeds(argv[2]);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s --seeds DIR | PATH...\n", argv[0]);
        return 2;
    }
    int first = 1;
    const bool needAccepted = std::string(argv[1]) == "--accepted";
    if (needAccepted) ++first;
    int runs = 0;
    auto run = [&runs](const QString& path) {
        const std::string bytes = fuzz::ReadFile(path.toStdString());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++runs;
    };
    for (int i = first; i < argc; ++i) {
        const QString p = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(p).isDir()) {
            QDirIterator it(p, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) run(it.next());
        } else {
            run(p);
        }
    }
    if (runs == 0) {
        std::fprintf(stderr, "%s: no inputs\n", argv[0]);
        return 1;
    }
    if (needAccepted && fuzz::AcceptedCount() == 0) {
        std::fprintf(stderr, "%s: the reader accepted none of %d inputs\n", argv[0], runs);
        return 1;
    }
    std::printf("%s: %d inputs (%d accepted), no finding\n", argv[0], runs, fuzz::AcceptedCount());
    return 0;
}
