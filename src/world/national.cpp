/*
 * Answers questions about national teams from the files below update and from the qualifying
 * groups in the game state, and registers the teams' names, kits and pictures there. Most
 * functions open their file on each call and read it in sequence through OpenCounted; only the
 * stadiums and the country names come from kept copies. Since the readers move forward only, every
 * field of a record has to be read, even an unwanted one, to reach the next. Asking who qualifies
 * also sorts the group tables in place.
 */
#include "world/national.h"

#include <QDir>
#include <QStringList>
#include <map>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/names.h"
#include "world/datafile.h"
#include "world/keptfile.h"
#include "world/names_format.h"
#include "world/pictures.h"
#include "world/qualifying.h"
#include "world/scrambled.h"

namespace tlv {

namespace {
// Opens a file of this family and skips its header; returns the count line.
int OpenCounted(ScrambledFileReader& f) {
    // The header must be consumed before the number. The count is in lines, so callers with longer
    // records divide it by the record length.
    f.ReadLine();
    return f.ReadInt();
}

// The national stadiums by country code (a later line of a code wins), as
// read from the stadium file.
using NationalStadiums = std::map<std::string, std::pair<std::string, std::string>>;

NationalStadiums ReadNationalStadiums(const std::string& path) {
    NationalStadiums table;
    ScrambledFileReader f(path);
    const int lines = OpenCounted(f);
    // Three lines make a record: a count of 10 gives 3 records, and the odd line is not read.
    for (int i = 0; i < lines / 3; ++i) {
        std::string c = f.ReadLine();
        std::string n = f.ReadLine();
        std::string cap = f.ReadLine();
        table[c] = {std::move(n), std::move(cap)};
    }
    f.RequireNotPastEnd("update\\data\\narstad.tlv");
    return table;
}
}  // namespace

std::string NationalStadiumInfo(const std::string& code, const std::string& kind) {
    // Every national match day asks for its stadiums: the file is decoded
    // once and kept while it stays as it was.
    static KeptFile<NationalStadiums> file("update\\data\\narstad.tlv");
    // The shared pointer keeps this table alive until the function returns, whatever happens to
    // the kept copy.
    const std::shared_ptr<const NationalStadiums> table = file.get(ReadNationalStadiums);
    std::pair<std::string, std::string> row;
    if (auto it = table->find(code); it != table->end()) row = it->second;
    // The kind "n" asks for the name, any other kind for the capacity as text. Each has its own
    // default, so a row without a capacity still shows its stadium name.
    if (kind == "n") return row.first.empty() ? "Národní stadion" : row.first;
    return row.second.empty() ? "30000" : row.second;
}

std::string CountryNameOfCode(const std::string& code) {
    const std::shared_ptr<const DataFile> f = KeptDataFile("update\\data\\narodni.tlv");
    // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap to a huge number
    // for an empty file.
    for (std::size_t i = 0; i + 1 < f->Lines.size(); ++i)
        if (f->Lines[i] == code) return f->Lines[i + 1];
    return {};
}

std::string WorldCupZoneName(int n, const std::string& fallback) {
    if (n < 1) return fallback;
    ScrambledFileReader f("update\\repre\\mskont.tlv");
    OpenCounted(f);
    std::string line;
    // Earlier lines are read only to be passed over: for n = 3 three lines are read and the third
    // is kept.
    for (int i = 1; i <= n; ++i) line = f.ReadLine();
    f.RequireNotPastEnd("update\\repre\\mskont.tlv");
    return line;
}

int QualifyingDrawPartner(int r) {
    if (r < 1) return 0;
    ScrambledFileReader f("update\\repre\\loskval.tlv");
    OpenCounted(f);
    int partner = 0;
    // A day is three pairs of numbers, and all days before r must be read to reach it. Each day's
    // opponent of number 6 overwrites the previous one, so a pair 2 and 6 on day r gives 2.
    for (int day = 1; day <= r; ++day)
        for (int k = 0; k < 3; ++k) {
            const int a = f.ReadByte();
            const int b = f.ReadByte();
            if (a == 6) partner = b;
            if (b == 6) partner = a;
        }
    f.RequireNotPastEnd("update\\repre\\loskval.tlv");
    return partner;
}

int EuroGroupRow(int group, const std::string& code) {
    int found = 0;
    // Row 0 is left out because RankQualifyingGroup uses it as swap space and may leave a copy of
    // a team there.
    for (int row = 1; row <= 6; ++row)
        if (Game().EuroQualifierGroups[group][row].CountryCode.str() == code) found = row;
    return found;
}

std::string NationalityNameOrFail(const std::string& code) { return NationalityNameOrCode(code, true); }

// Relies on the map that LoadNationalities fills. A nation stored with an empty name is treated as
// unknown: an error if required, otherwise the code itself.
std::string NationalityNameOrCode(const std::string& code, bool required) {
    std::string name = NationalityName(code);
    if (!name.empty()) return name;
    if (required) throw GameError("Zeme " + code + " neni v narodnich tymech");
    return code;
}

double NationStrength(const std::string& code) {
    ScrambledFileReader f("update\\data\\narodni.tlv");
    const int records = SByte::check(OpenCounted(f) / 6);
    for (int i = 0; i < records; ++i) {
        std::string c = f.ReadLine();
        f.ReadLine();
        int sum = 0;
        for (int k = 0; k < 4; ++k) sum += f.ReadInt();
        f.RequireNotPastEnd("update\\data\\narodni.tlv");
        // Dividing by 4.0 keeps the fraction: figures of 70, 72, 73 and 75 add up to 290 and give
        // 72.5. An unknown code gives 0.
        if (c == code) return sum / 4.0;
    }
    return 0;
}

void LoadNationalTeams() {
    GameState& g = Game();
    ScrambledFileReader f("update\\data\\narodni.tlv");
    const int records = SByte::check(OpenCounted(f) / 6);
    for (int i = 0; i < records; ++i) {
        std::string code = f.ReadLine();
        std::string name = f.ReadLine();
        for (int k = 0; k < 4; ++k) f.ReadInt();
        f.RequireNotPastEnd("update\\data\\narodni.tlv");
        // Skipped only after all six lines are consumed, so the next record still starts at its
        // code.
        if (code.empty() || name.empty()) continue;
        g.TeamNamesByKey.set(AnsiLower(code), name);
        // The same "key;archive" form as the clubs' entries, so that every
        // reader that splits an entry finds the kit archive in the same part.
        g.TeamKitsByName.set(name, code + ";" + JerseyArchiveName("repre"));
    }
    if (!NationFlagsPath.empty()) LoadCrestArchiveIfWhole(NationFlagsPath, 19);
    if (!NationalKitsPath.empty()) LoadCrestArchiveIfWhole(NationalKitsPath, 16);
}

void LoadScenarioCrests() {
    const std::string id = Game().ScenarioState.Id.str();
    if (id.empty() || !ScenarioIdUsable(id)) return;
    QDir dir(QString::fromStdString(ResolvePath("update\\scenare\\grafika")));
    if (!dir.exists()) return;
    // For the id "abc" the pattern becomes "abc_s_*.png". Each file found is loaded twice, once
    // for each of two sizes.
    const QString prefix = QString::fromStdString(id) + "_s_";
    for (const QString& file : dir.entryList({prefix + "*.png"}, QDir::Files, QDir::Name)) {
        const std::string path = dir.filePath(file).toStdString();
        LoadScaledPng(path, 16);
        LoadScaledPng(path, 23);
    }
}

bool IsOetCountry(const std::string& code) {
    ScrambledFileReader f("update\\data\\oet.tlv");
    const int lines = SByte::check(OpenCounted(f));
    for (int i = 0; i < lines; ++i) {
        std::string c = f.ReadLine();
        f.RequireNotPastEnd("update\\data\\oet.tlv");
        if (c == code) return true;
    }
    return false;
}

void RankQualifyingGroup(int group) {
    GameState& g = Game();
    auto& rows = g.EuroQualifierGroups[group];
    const int n = std::min(6, int(g.EuroQualifierGroupSizes[group]));
    // A bubble sort: each pass carries the weakest remaining row down, so n passes are enough, and
    // a group of 0 or 1 rows is left alone.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 1; i <= n - 1; ++i) {
            const TGroupRow& a = rows[i];
            const TGroupRow& b = rows[i + 1];
            const int da = int(a.GoalsFor) - int(a.GoalsAgainst);
            const int db = int(b.GoalsFor) - int(b.GoalsAgainst);
            // Points decide, then goal difference, then goals scored: with equal points, 9:5 moves
            // ahead of 8:4, since both differences are 4 and 9 is more than 8. Full ties don't
            // swap, so those rows keep their order.
            const bool swap = a.Points < b.Points || (a.Points == b.Points && db > da) ||
                              (a.Points == b.Points && db == da && b.GoalsFor > a.GoalsFor);
            if (swap) {
                // a and b refer to these very rows, so the comparison must be finished before the
                // first copy. Row 0 holds the upper row during the exchange.
                rows[0] = rows[i];
                rows[i] = rows[i + 1];
                rows[i + 1] = rows[0];
            }
        }
}

bool TeamQualifiesFromEuroGroups(const std::string& code) {
    GameState& g = Game();
    int groups = 0;
    if (g.TournamentCode == "ks") groups = 16;
    else if (g.TournamentCode == "ke") groups = 8;
    else return false;
    bool qualifies = false;
    // The loop does not stop at a hit, so all groups of the tournament end up ranked, whatever the
    // code.
    for (int grp = 1; grp <= groups; ++grp) {
        RankQualifyingGroup(grp);
        const auto& rows = g.EuroQualifierGroups[grp];
        const int n = std::min(6, int(g.EuroQualifierGroupSizes[grp]));
        if (rows[1].CountryCode.str() == code) qualifies = true;
        // Second place counts only in a group of six; in a smaller one just the winner goes
        // through.
        if (n == 6 && rows[2].CountryCode.str() == code) qualifies = true;
    }
    if (g.TournamentCode == "ks") {
        if (g.WorldCupHolder.CountryCode.str() == code) qualifies = true;
        // The test for an empty code comes first, so a missing code cannot match a host code that
        // is empty too.
        if (!code.empty() && TournamentHostCode(true) == code) qualifies = true;
    } else {
        if (g.EuroHolder.CountryCode.str() == code) qualifies = true;
        if (!code.empty() && TournamentHostCode(false) == code) qualifies = true;
    }
    return qualifies;
}

}  // namespace tlv
