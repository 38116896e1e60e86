/*
 * Sets up the process the fuzz targets run in and moves their bytes to and from disk. Init makes
 * the Qt application and sets the program folder once; NewGame calls it itself, while WorldPath
 * and WorldFiles do not and look paths up through ResolvePath. Seeds copied from the world pass
 * from ReadFile through WriteSeed to WriteFile. A file that cannot be read or written ends in
 * Fail, as a broken check does, and Fail aborts the process, so callers get no error to handle.
 */
#include "fuzz_common.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "business/businessday.h"
#include "platform/core/paths.h"
#include "shell/nationalhooks.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"

namespace fuzz {

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

namespace {
int g_accepted = 0;
}
void Accepted() { ++g_accepted; }
int AcceptedCount() { return g_accepted; }

void Init() {
    static bool done = false;
    if (done) return;
    done = true;
    // A platform already named in the environment stays; only an unset or empty variable becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    std::string world = qEnvironmentVariable("TALVORA_FUZZ_WORLD").toStdString();
#ifdef TALVORA_PROGRAM_FOLDER
    // The environment variable wins; the built-in folder only fills in when it is empty.
    if (world.empty()) world = TALVORA_PROGRAM_FOLDER;
#endif
    if (world.empty() || !QDir(QString::fromStdString(world)).exists()) {
        std::fprintf(stderr, "fuzz: no generated world (set TALVORA_FUZZ_WORLD to the build's bin folder)\n");
        std::exit(2);
    }
    tlv::SetProgramFolder(world);
}

void NewGame(const std::string& leagueKey, int clubIndex) {
    Init();
    tlv::ResetGame();
    tlv::LoadTitleData();
    tlv::InstallBusinessServices();
    tlv::InstallNationalServices();
    const int league = tlv::LeagueIndexByKey(leagueKey);
    FUZZ_CHECK(league > 0);
    FUZZ_CHECK(tlv::BuildNewGame({league, clubIndex, 0}) == tlv::NewGameResult::Built);
}

std::string WorldPath(const std::string& logical) { return tlv::ResolvePath(logical); }

std::vector<std::string> WorldFiles(const std::string& logicalFolder, const std::string& suffix) {
    QDir dir(QString::fromStdString(WorldPath(logicalFolder)));
    std::vector<std::string> out;
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
        if (f.endsWith(QString::fromStdString(suffix), Qt::CaseInsensitive)) out.push_back(dir.filePath(f).toStdString());
    return out;
}

Scratch::Scratch(const std::string& name) {
    // The process id keeps parallel runs apart, and the name keeps apart the folders of one
    // process.
    path_ = QDir::tempPath().toStdString() + "/talvora-fuzz-" + std::to_string(::getpid()) + "-" + name;
    QDir().mkpath(QString::fromStdString(path_));
}

const std::string& Scratch::Fresh() {
    // This removes the folder itself too, so it has to be made again before a file can go in.
    QDir(QString::fromStdString(path_)).removeRecursively();
    QDir().mkpath(QString::fromStdString(path_));
    return path_;
}

std::string ReadFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) Fail(("cannot read " + path).c_str(), __FILE__, __LINE__);
    QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

void WriteFile(const std::string& path, std::string_view bytes) {
    QFile f(QString::fromStdString(path));
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        Fail(("cannot write " + path).c_str(), __FILE__, __LINE__);
}

void WriteSeed(const std::string& dir, const std::string& name, std::string_view bytes) {
    QDir().mkpath(QString::fromStdString(dir));
    WriteFile(dir + "/" + name, bytes);
}

void CopySeeds(const std::string& dir, const std::vector<std::string>& paths) {
    for (const auto& p : paths) WriteSeed(dir, QFileInfo(QString::fromStdString(p)).fileName().toStdString(), ReadFile(p));
}

std::vector<std::pair<std::string, std::string>> FilesBelow(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    const QDir base(QString::fromStdString(folder));
    // Hidden and system files are listed as well, so a check on what was written sees them;
    // folders are not, so an empty one leaves no entry.
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out.emplace_back(base.relativeFilePath(p).toStdString(), ReadFile(p.toStdString()));
    }
    // The iterator promises no order; sorting lets callers compare two listings with ==.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace fuzz
