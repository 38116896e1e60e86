// The temporary folder and the clearing of folders: a name planted by another
// user (a link to one of the player's folders, a folder of someone else, a
// link inside) never leads the game's writes or its clearing elsewhere.
#include "platform/core/folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "common/tempdir.h"

using namespace tlv;

namespace {
void Write(const std::string& path, const char* text) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}
bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
void Link(const std::string& target, const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at; }

// A player's folder that must come through whatever the game clears.
struct Victim {
    tlvtest::TempDir dir;
    Victim() {
        Write(dir.file("savegames/kariera.svc"), "save");
        Write(dir.file("notes.txt"), "notes");
    }
    bool intact() const { return Exists(dir.file("savegames/kariera.svc")) && Exists(dir.file("notes.txt")); }
    std::string path() const { return dir.path(); }
};

struct stat Lstat(const std::string& path) {
    struct stat st {};
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}
}  // namespace

TEST(TempFolder, APlantedNameIsNeverTaken) {
    const std::string own = "TLV-" + std::to_string(CurrentUserId());
    struct Case {
        const char* what;
        bool fixedNameKept;
    };
    for (const Case& c : {Case{"nothing there", true}, Case{"a link to the player's folder", false},
                          Case{"a folder of another user", false}, Case{"a file", false}}) {
        SCOPED_TRACE(c.what);
        tlvtest::TempDir base;
        Victim victim;
        const std::string fixed = base.file(own);
        const std::string what = c.what;
        if (what == "a link to the player's folder") Link(victim.path(), fixed);
        if (what == "a file") Write(fixed, "x");
        if (what == "a folder of another user") {
            // Only the superuser can give a folder away; others have no
            // foreign folder to test with here (the routine's own test below
            // checks the owner all the same).
            if (::geteuid() != 0) continue;
            ASSERT_TRUE(QDir().mkdir(QString::fromStdString(fixed)));
            ASSERT_EQ(::chown(fixed.c_str(), CurrentUserId() + 4242, gid_t(-1)), 0);
        }
        const std::string chosen = ChooseTempFolder(base.path());
        EXPECT_EQ(chosen == fixed + "/", c.fixedNameKept) << chosen;
        // Whatever was chosen is a real private folder of this user.
        const struct stat st = Lstat(chosen);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, CurrentUserId());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // Writing into it and clearing it leave the player's folder alone.
        Write(chosen + "hist/historie.html", "page");
        EXPECT_TRUE(ClearFolder(chosen, true));
        EXPECT_FALSE(Exists(chosen));
        EXPECT_TRUE(victim.intact());
    }
}

// The routine itself: creation is private and exclusive, and only a real
// folder of the owner is taken or cleared; links are removed as links.
TEST(TempFolder, OnlyARealFolderOfTheOwnerIsTakenOrCleared) {
    tlvtest::TempDir base;
    Victim victim;
    const unsigned me = CurrentUserId(), other = CurrentUserId() + 4242;

    // A fresh name becomes a folder of mode 0700; an own folder open to
    // others is closed.
    const std::string fresh = base.file("fresh/");
    EXPECT_TRUE(MakePrivateFolder(fresh));
    EXPECT_EQ(Lstat(fresh).st_mode & 0777, 0700u);
    ASSERT_EQ(::chmod(base.file("fresh").c_str(), 0777), 0);
    EXPECT_TRUE(MakePrivateFolder(fresh));
    EXPECT_EQ(Lstat(fresh).st_mode & 0777, 0700u);

    // A link to the player's folder, with or without the closing separator.
    const std::string link = base.file("link");
    Link(victim.path(), link);
    for (const std::string& name : {link, link + "/"}) {
        EXPECT_FALSE(MakePrivateFolder(name, me)) << name;
        EXPECT_FALSE(ClearFolder(name, true, me)) << name;
        EXPECT_TRUE(victim.intact()) << name;
    }

    // A folder of someone else with a "hist" link inside: refused whole.
    const std::string foreign = base.file("foreign");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(foreign)));
    Link(victim.path(), foreign + "/hist");
    EXPECT_FALSE(MakePrivateFolder(foreign, other));
    EXPECT_FALSE(ClearFolder(foreign, true, other));
    EXPECT_TRUE(Exists(foreign + "/hist/notes.txt"));

    // The own folder with links inside (a planted "hist", a link deeper
    // down, a link to a file): the links go, their targets stay.
    const std::string own = base.file("own");
    Write(own + "/hist/page.html", "x");
    Link(victim.path(), own + "/hist/deeper");
    Link(victim.path() + "/notes.txt", own + "/notes");
    Link(victim.path(), own + "/planted");
    EXPECT_TRUE(ClearFolder(own + "/", false, me));
    EXPECT_TRUE(QDir(QString::fromStdString(own)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(ClearFolder(own, true, me));
    EXPECT_FALSE(Exists(own));
    EXPECT_TRUE(victim.intact());
    // A folder that is not there is clear.
    EXPECT_TRUE(ClearFolder(own, true, me));
}
