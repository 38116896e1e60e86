/*
 * Turns scenario files into ScenarioFile records and back, then copies the header, texts and goals
 * of one into the running game's state. ReadScenario and WriteScenario walk the same fields in the
 * same order with no tags between them, so a field added to one must be added to the other at the
 * same place. A scenario is picked by its place in the sorted folder list, read whole, and only
 * then handed to LoadScenarioState. A shared preset record and the list of completed scenarios are
 * kept apart from that path.
 */
#include "world/scenario.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// Reads the count byte in front of a section. A negative count gives an empty section, while one
// above `max` throws before any record is read. Byte fields come back signed, so 127 is the
// highest value possible and in practice only the goal limit of 30 can be exceeded.
int ReadCount(ScrambledReader& f, const char* what, int max) {
    const int n = f.ReadByte();
    if (n > max) throw RangeError(std::string("scenario file: ") + what + " count " + std::to_string(n));
    return n < 0 ? 0 : n;
}

}  // namespace

// The comparison is by exact text: "0" counts as given, and so does "-1" with a space beside it.
bool ScenarioValueGiven(const std::string& v) { return !v.empty() && v != "-1"; }

// Sets `path` after parsing because ReadScenario knows its source only as a name for errors and
// leaves that field empty.
ScenarioFile ReadScenarioFile(const std::string& realPath) {
    ScrambledFileReader f(realPath);
    ScenarioFile s = ReadScenario(f, realPath);
    s.path = realPath;
    return s;
}

ScenarioFile ReadScenario(ScrambledReader& f, const std::string& what) {
    ScenarioFile s;
    // The first line is read only to step past it; its content is not checked. WriteScenario puts
    // "." there.
    f.ReadLine();
    s.name = f.ReadLine();
    s.id = f.ReadLine();
    s.leagueKey = f.ReadLine();
    s.clubKey = f.ReadLine();
    s.tablePosition = f.ReadByte();
    // Only the value 1 means yes; 0, -1 or 2 all read as false.
    s.offersAllowed = f.ReadByte() == 1;
    s.continueAfterSuccess = f.ReadByte() == 1;
    for (int k = ReadCount(f, "text", 127); k > 0; --k) s.text1.push_back(f.ReadLine());
    for (int k = ReadCount(f, "text", 127); k > 0; --k) s.text2.push_back(f.ReadLine());
    // The limit matches the goal slots 1..30 that LoadScenarioState fills.
    for (int k = ReadCount(f, "goal", 30); k > 0; --k) {
        ScenarioGoalRecord g;
        g.keyword = f.ReadLine();
        g.op = f.ReadLine();
        g.value = f.ReadLine();
        g.fromSeason = f.ReadByte();
        g.toSeason = f.ReadByte();
        g.group = f.ReadByte();
        g.description = f.ReadLine();
        s.goals.push_back(g);
    }
    for (int k = ReadCount(f, "club change", 127); k > 0; --k) {
        ScenarioClubChange c;
        c.leagueKey = f.ReadLine();
        c.clubKey = f.ReadLine();
        c.field = f.ReadLine();
        c.value = f.ReadLine();
        s.clubChanges.push_back(c);
    }
    for (int k = ReadCount(f, "transfer", 127); k > 0; --k) {
        ScenarioTransfer t;
        t.fromLeague = f.ReadLine();
        t.fromClub = f.ReadLine();
        t.toLeague = f.ReadLine();
        t.toClub = f.ReadLine();
        t.player = f.ReadLine();
        s.transfers.push_back(t);
    }
    for (int k = ReadCount(f, "player", 127); k > 0; --k) {
        ScenarioPlayerEdit p;
        p.nameLine = f.ReadLine();
        p.leagueKey = f.ReadLine();
        p.clubKey = f.ReadLine();
        p.mode = f.ReadLine();
        p.nationality = f.ReadLine();
        p.position = f.ReadLine();
        p.age = f.ReadByte();
        p.fs = f.ReadByte();
        p.ts = f.ReadByte();
        s.playerEdits.push_back(p);
    }
    // A file that ends before its last section is malformed: no game may start from it.
    f.RequireNotPastEnd(what);
    // The author line is optional, so it is looked for only after the required sections have
    // proved complete. `hasAuthor` keeps a file without the line distinct from one whose author
    // line is empty.
    if (!f.atEnd()) {
        s.hasAuthor = true;
        s.author = f.ReadLine();
    }
    return s;
}

// The text is built in memory and reaches the disk only in Commit, so a value refused by
// WriteScenario throws before the target file is touched.
void WriteScenarioFile(const std::string& realPath, const ScenarioFile& s) {
    ScrambledFileWriter f(realPath);
    WriteScenario(f, s);
    f.Commit();
}

// Counts are written as single bytes, and WriteByte throws on anything above 127, so a list of 128
// entries stops the write instead of storing a wrong count. Goals need the tighter limit of 30, or
// ReadScenario will refuse the result.
void WriteScenario(ScrambledWriter& f, const ScenarioFile& s) {
    f.WriteLine(".");
    f.WriteLine(s.name);
    f.WriteLine(s.id);
    f.WriteLine(s.leagueKey);
    f.WriteLine(s.clubKey);
    f.WriteByte(s.tablePosition);
    f.WriteByte(s.offersAllowed ? 1 : 0);
    f.WriteByte(s.continueAfterSuccess ? 1 : 0);
    f.WriteByte(int(s.text1.size()));
    for (const auto& t : s.text1) f.WriteLine(t);
    f.WriteByte(int(s.text2.size()));
    for (const auto& t : s.text2) f.WriteLine(t);
    f.WriteByte(int(s.goals.size()));
    for (const auto& g : s.goals) {
        f.WriteLine(g.keyword);
        f.WriteLine(g.op);
        f.WriteLine(g.value);
        f.WriteByte(g.fromSeason);
        f.WriteByte(g.toSeason);
        f.WriteByte(g.group);
        f.WriteLine(g.description);
    }
    f.WriteByte(int(s.clubChanges.size()));
    for (const auto& c : s.clubChanges) {
        f.WriteLine(c.leagueKey);
        f.WriteLine(c.clubKey);
        f.WriteLine(c.field);
        f.WriteLine(c.value);
    }
    f.WriteByte(int(s.transfers.size()));
    for (const auto& t : s.transfers) {
        f.WriteLine(t.fromLeague);
        f.WriteLine(t.fromClub);
        f.WriteLine(t.toLeague);
        f.WriteLine(t.toClub);
        f.WriteLine(t.player);
    }
    f.WriteByte(int(s.playerEdits.size()));
    for (const auto& p : s.playerEdits) {
        f.WriteLine(p.nameLine);
        f.WriteLine(p.leagueKey);
        f.WriteLine(p.clubKey);
        f.WriteLine(p.mode);
        f.WriteLine(p.nationality);
        f.WriteLine(p.position);
        f.WriteByte(p.age);
        f.WriteByte(p.fs);
        f.WriteByte(p.ts);
    }
    // Written even when the author is empty, so that `hasAuthor` comes back true on reading.
    if (s.hasAuthor) f.WriteLine(s.author);
}

// A folder that does not exist gives an empty list.
std::vector<std::string> ListScenarioFiles() {
    const QString folder = QString::fromStdString(ResolvePath("update\\scenare"));
    QDir dir(folder);
    QStringList names = dir.entryList(QStringList() << "*.sce" << "*.SCE" << "*.Sce", QDir::Files, QDir::Name);
    // A name matched by more than one of the patterns must take up one number only.
    names.removeDuplicates();
    std::vector<std::string> out;
    for (const QString& n : names) out.push_back(dir.filePath(n).toStdString());
    // This order decides the scenario numbers. Comparing lowercased names keeps "B.sce" after
    // "a.SCE", which a plain byte comparison would reverse.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return AnsiLower(QFileInfo(QString::fromStdString(a)).fileName().toStdString()) <
               AnsiLower(QFileInfo(QString::fromStdString(b)).fileName().toStdString());
    });
    return out;
}

// Lists the folder afresh on each call, so a number holds only while the set of files stays the
// same: a new file that sorts first moves the old scenario 1 to 2.
std::string ScenarioFilePath(int number) {
    const auto files = ListScenarioFiles();
    if (number < 1 || number > int(files.size())) return {};
    return files[std::size_t(number - 1)];
}

// Joins the pieces before looking for marks, so a mark split over two pieces, "ab\" and "nc",
// still becomes a line break. A backslash not followed by "n" is kept as it is.
std::string ScenarioText(const std::vector<std::string>& pieces) {
    std::string joined;
    for (const auto& p : pieces) joined += p;
    std::string out;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == '\\' && i + 1 < joined.size() && joined[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += joined[i];
        }
    }
    return out;
}

// Carriage returns are dropped, so both CRLF and LF give one mark. With a length of 3, "ab", a
// break and "c" first yields "ab\"; the backslash is handed back, and the pieces become "ab" and
// "\nc". An empty text gives no pieces.
std::vector<std::string> ScenarioPieces(const std::string& text, int pieceLength) {
    std::string escaped;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') escaped += "\\n";
        else escaped += c;
    }
    std::vector<std::string> out;
    while (!escaped.empty()) {
        std::string piece = Utf8Left(escaped, pieceLength);
        // Never split the two characters of a line-break mark.
        if (piece.size() < escaped.size() && !piece.empty() && piece.back() == '\\') piece.pop_back();
        // With a length of 1, a mark at the front is cut to its backslash and then to nothing.
        // Taking both characters exceeds the length but keeps the loop moving.
        if (piece.empty()) piece = escaped.substr(0, 2);
        out.push_back(piece);
        escaped.erase(0, piece.size());
    }
    return out;
}

// One record for the whole run, handed out by reference: what one caller stores, the next one
// sees.
ScenarioPresets& ScenarioPreset() {
    static ScenarioPresets p;
    return p;
}

// Copies only the header, texts and goals; the league and club keys, club changes, transfers and
// player edits stay in `s` for the caller to apply.
void LoadScenarioState(const ScenarioFile& s) {
    auto& st = Game().ScenarioState;
    st.Active = true;
    st.Name = s.name;
    st.Id = s.id;
    Game().ScenarioTablePosition = s.tablePosition;
    st.OffersAllowed = s.offersAllowed;
    st.ContinueAfterSuccess = s.continueAfterSuccess;
    // A second scenario in one run shows its own texts, not the first one's too.
    st.Text1Lines.clear();
    st.Text2Lines.clear();
    for (const auto& t : s.text1) st.Text1Lines.push_back(t);
    for (const auto& t : s.text2) st.Text2Lines.push_back(t);
    st.GoalCount = int(s.goals.size());
    // Clears all the slots, so a scenario with 2 goals leaves nothing of an earlier one with 5.
    for (int g = 0; g <= 30; ++g) st.Goals[g] = TScenarioGoal{};
    // Goals are numbered from 1 in the game state: `s.goals[0]` goes to slot 1 and slot 0 stays
    // blank. The list must hold at most 30 entries, which ReadScenario ensures but a record built
    // by hand must respect.
    for (int g = 1; g <= int(s.goals.size()); ++g) {
        const ScenarioGoalRecord& r = s.goals[std::size_t(g - 1)];
        TScenarioGoal& goal = st.Goals[g];
        goal.Keyword = r.keyword;
        goal.Operator = r.op;
        goal.Value = r.value;
        goal.Description = r.description;
        goal.FromSeason = r.fromSeason;
        goal.ToSeason = r.toSeason;
        goal.Group = r.group;
        goal.Met = false;
    }
}

std::vector<std::string> ReadCompletedScenarios(const std::string& realPath) {
    std::vector<std::string> ids;
    // A missing file simply means nothing has been completed yet, so it is not an error.
    if (!QFileInfo::exists(QString::fromStdString(realPath))) return ids;
    // The data file layout with a 32-bit count (more than 127 entries stay
    // readable); a count beyond the data is refused, naming the file.
    return DataFile::Read(realPath).Lines;
}

// Uses the same DataFile layout that ReadCompletedScenarios expects, so the two must change
// together.
void WriteCompletedScenarios(const std::string& realPath, const std::vector<std::string>& ids) {
    DataFile::WriteFile(realPath, ids);
}

}  // namespace tlv
