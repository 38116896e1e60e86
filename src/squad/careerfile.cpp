/*
 * Turns a career model into the bytes of a career file and back, and holds the export clock and
 * the number and name formatting that go with it. CareerFileFields walks the model once in file
 * order, with FieldWriter for saving and FieldReader for loading, and passes seasons to
 * SeasonFields and players to PlayerFields. As the file has no header or version, adding, dropping
 * or moving a field shifts everything behind it and breaks existing files. Reading throws at the
 * first field that fails a check, so a half-read career is not returned.
 */
#include "squad/careerfile.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "platform/core/text.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// ---------------------------------------------------------------------------
// Writer and reader of the fields. Both run the one field list below, so the
// order the game writes is by construction the order the viewer reads.

class FieldWriter {
public:
    // Tells the shared field functions at compile time which way they run. Checks that call refuse
    // must stay behind if constexpr on this flag, because this class has no refuse and would not
    // compile with them.
    static constexpr bool reading = false;

    void byte(int& v, const char* what) {
        (void)what;
        w_.WriteByte(v);
    }
    // The limit is not compared here, so whoever builds the career keeps its lists within it: 21
    // loaded games would be written and then refused on reading.
    void count(int& n, int max, const char* what) {
        (void)max;
        byte(n, what);
    }
    // A text longer than its field is cut, as the game's fixed text fields do.
    void str(std::string& s, int max, const char* what) {
        (void)what;
        w_.WriteLine(Utf8Left(s, max));
    }
    void int32(int& v, const char* what) {
        (void)what;
        w_.WriteInt(v);
    }
    void int64(long long& v, const char* what) {
        (void)what;
        w_.WriteInt64(v);
    }
    std::string take() { return w_.take(); }

private:
    ScrambledWriter w_{LinePolicy::Cut};
};

// Reads the fields with every count and length checked. Running into the end
// of the data (or the end-of-file character) is a damaged file, not a field
// of empty text: the read stops with a message naming the field.
class FieldReader {
public:
    static constexpr bool reading = true;

    explicit FieldReader(std::string_view bytes) : r_(bytes) {}

    void byte(int& v, const char* what) {
        if (r_.atEnd()) fail(what, "soubor končí předčasně");
        v = r_.ReadByte();
    }
    void count(int& n, int max, const char* what) {
        byte(n, what);
        // Checked before the count sizes a vector, so a damaged file cannot ask for a negative or
        // oversized list.
        if (n < 0 || n > max)
            fail(what, "počet " + std::to_string(n) + " není v rozsahu 0.." + std::to_string(max));
    }
    void str(std::string& s, int max, const char* what) {
        if (r_.atEnd()) fail(what, "soubor končí předčasně");
        s = r_.ReadLine();
        // The check before reading catches a missing text, this one a text that began but ran out
        // of data and would otherwise pass as a shorter one.
        if (r_.pastEnd()) fail(what, "soubor končí předčasně");
        // Counts characters, not bytes, like the cut in the writer: "Žižkov" has 6 although its
        // UTF-8 form takes 8 bytes.
        if (Utf8Length(s) > max) fail(what, "text je delší než " + std::to_string(max) + " znaků");
    }
    void int32(int& v, const char* what) {
        std::string text;
        // Whole numbers are read as text. Twenty characters are ample for 32 bits, where the
        // longest value, -2147483648, has 11.
        str(text, 20, what);
        if (!TryStrToInt(text, v)) fail(what, "\"" + text + "\" není celé číslo");
    }
    void int64(long long& v, const char* what) {
        std::string text;
        str(text, 24, what);
        try {
            v = StrToInt64(text);
        } catch (const GameError&) {
            // Turned into a CareerFileError so that the message names the field and the byte
            // position like every other refusal.
            fail(what, "\"" + text + "\" není celé číslo");
        }
    }
    // Opens fail to the shared field functions, for limits that a plain byte or int32 read does
    // not know.
    [[noreturn]] void refuse(const char* what, const std::string& why) const { fail(what, why); }

private:
    [[noreturn]] void fail(const char* what, const std::string& why) const {
        throw CareerFileError("Soubor kariéry je poškozený nebo to není soubor kariéry (" + std::string(what) +
                              ", bajt " + std::to_string(r_.position()) + "): " + why + ".");
    }
    ScrambledReader r_;
};

// A list whose count the file stores: the writer writes the vector's size, the
// reader sizes the vector from the checked count.
template <class IO, class T>
void countedList(IO& io, std::vector<T>& list, int max, const char* what) {
    // For the writer this is the size to store; for the reader it is a placeholder that count
    // overwrites. The reader's list then holds default elements, which the caller must fill in its
    // own loop right after this call.
    int n = static_cast<int>(list.size());
    io.count(n, max, what);
    if constexpr (IO::reading) list.assign(std::size_t(n), T{});
}

// Arrays of fixed size are stored in full without a count, so blank rows take up fields too.
template <class IO>
void SeasonFields(IO& io, KarSeason& s) {
    countedList(io, s.LoadedGames, kKarMaxLoadedGames, "počet nahraných her");
    for (auto& g : s.LoadedGames) {
        io.byte(g.Percent, "úplnost nahrané hry");
        io.str(g.NextRound, 35, "příští kolo nahrané hry");
        io.str(g.Opponent, 25, "soupeř nahrané hry");
    }
    io.str(s.TeamName, 40, "tým sezóny");
    io.str(s.LeagueName, 40, "liga sezóny");
    io.byte(s.TeamCount, "počet týmů ligy");
    // The table has 24 rows, so a larger count would lead users of the model past its end. The
    // message spells out 24 by itself and has to change along with kKarTableRows.
    if constexpr (IO::reading)
        if (s.TeamCount < 0 || s.TeamCount > kKarTableRows)
            io.refuse("počet týmů ligy", "počet " + std::to_string(s.TeamCount) + " není v rozsahu 0..24");
    io.str(s.TeamKey, 20, "značka týmu");
    io.byte(s.SuccessPercent, "úspěšnost");
    io.str(s.NationalCupStage, 20, "národní pohár");
    io.str(s.EuropaLeagueStage, 20, "Evropská liga");
    io.str(s.ChampionsLeagueStage, 20, "Liga mistrů");
    for (auto& row : s.Table) {
        io.str(row.Name, 40, "tým tabulky");
        io.int32(row.Points, "body tabulky");
        io.str(row.Score, 7, "skóre tabulky");
    }
    for (auto& p : s.Positions) io.byte(p, "umístění v kole");
    for (auto& r : s.ClubRecords) {
        io.str(r.Text1, 25, "rekord sezóny");
        io.str(r.Text2, 25, "rekord sezóny");
        io.str(r.Text3, 25, "rekord sezóny");
    }
    // The three lists are interleaved by rank: first scorer, first player, first goalkeeper, then
    // the second of each.
    for (int i = 0; i < 3; ++i)
        for (KarTriple* t : {&s.TopScorers[i], &s.TopPlayers[i], &s.TopGoalkeepers[i]}) {
            io.str(t->Text1, 25, "nejlepší tři");
            io.str(t->Text2, 25, "nejlepší tři");
            io.str(t->Text3, 25, "nejlepší tři");
        }
    for (auto& f : s.Finals)
        for (auto& side : f) {
            io.str(side.TeamName, 40, "tým finále");
            io.str(side.CountryCode, 4, "stát finále");
            io.byte(side.Goals, "góly finále");
        }
    // Interleaved as well: purchase, sale and exchange of one row stand together before the next
    // row begins.
    for (int i = 0; i < kKarTransferRows; ++i) {
        io.str(s.Purchases[i].Player, 25, "koupě hráče");
        io.str(s.Purchases[i].Club, 20, "koupě z týmu");
        io.int32(s.Purchases[i].Amount, "částka koupě");
        io.str(s.Sales[i].Player, 25, "prodej hráče");
        io.str(s.Sales[i].Club, 20, "prodej do týmu");
        io.int32(s.Sales[i].Amount, "částka prodeje");
        io.str(s.Exchanges[i].OwnPlayer, 25, "výměna hráče");
        io.str(s.Exchanges[i].TheirPlayer, 25, "výměna za hráče");
        io.str(s.Exchanges[i].Club, 20, "výměna z týmu");
        io.int32(s.Exchanges[i].Balance, "doplatek výměny");
    }
}

// Ages, cards and match counts take one byte each, while money and the mark sum go as 32-bit
// numbers. The condition is a text of up to 4 characters, enough for "100".
template <class IO>
void PlayerFields(IO& io, KarPlayer& p) {
    io.str(p.Name, 64, "jméno hráče");
    io.str(p.Position, 1, "post hráče");
    io.str(p.Nationality, 20, "stát hráče");
    io.byte(p.Age, "věk hráče");
    io.int32(p.Value, "cena hráče");
    io.byte(p.FS, "FS hráče");
    io.byte(p.TS, "TS hráče");
    io.byte(p.Trend, "forma hráče");
    io.str(p.ConditionText, 4, "energie hráče");
    io.byte(p.MatchesUnavailable, "nedostupnost hráče");
    io.byte(p.YellowCards, "žluté karty hráče");
    io.byte(p.RedCards, "červené karty hráče");
    io.int32(p.MarkSum, "známky hráče");
    io.byte(p.SeasonMatches, "zápasy hráče");
    io.byte(p.ContractYears, "kontrakt hráče");
    io.int32(p.Wage, "plat hráče");
}

template <class IO>
void CareerFileFields(IO& io, CareerFile& c) {
    io.byte(c.LeagueRound, "ligové kolo");
    io.byte(c.CompletenessPercent, "úplnost sezóny");
    io.str(c.NextRound, 200, "příští kolo");
    io.str(c.Opponent, 200, "soupeř");
    io.str(c.OpponentStanding, 200, "postavení soupeře");
    io.str(c.SeasonText, 200, "sezóna");
    io.str(c.StartText, 20, "začátek kariéry");
    io.str(c.ExportText, 40, "datum uložení");
    io.int32(c.RoundsPerSeason, "kol v sezóně");
    // Positions has 48 entries per season, so a higher round count would point beyond it.
    if constexpr (IO::reading)
        if (c.RoundsPerSeason < 0 || c.RoundsPerSeason > kKarRounds)
            io.refuse("kol v sezóně", "počet " + std::to_string(c.RoundsPerSeason) + " není v rozsahu 0..48");
    countedList(io, c.Seasons, kKarMaxSeasons, "počet sezón");
    // Code that uses a loaded career may rely on at least one season. The writer makes no such
    // check, so the career needs one before it is saved.
    if constexpr (IO::reading)
        if (c.Seasons.empty()) io.refuse("počet sezón", "soubor nemá žádnou sezónu");
    for (auto& s : c.Seasons) SeasonFields(io, s);

    KarTeam& t = c.Team;
    io.str(t.Name, 40, "název týmu");
    io.str(t.ShortName, 25, "krátký název týmu");
    io.str(t.StadiumName, 40, "stadion");
    io.str(t.CountryCode, 3, "stát týmu");
    io.byte(t.EquipmentLevel, "vybavení");
    io.byte(t.PitchLevel, "trávník");
    io.int64(t.Money, "peníze");
    io.int32(t.EuropeanIncome, "peníze od UEFA");
    io.int32(t.Capacity, "kapacita");
    for (auto& f : t.Finance) io.int32(f, "finance");
    countedList(io, t.Players, kKarMaxPlayers, "počet hráčů");
    for (auto& p : t.Players) PlayerFields(io, p);
}

// The mutex and the clock are created on first use, so they do not depend on the order in which
// global objects are set up. Access to clockFn requires holding this mutex.
std::mutex& clockMutex() {
    static std::mutex m;
    return m;
}
std::function<QDateTime()>& clockFn() {
    static std::function<QDateTime()> f;
    return f;
}

}  // namespace

// Texts over their limit are cut in the output only and the model stays as it is, so reading such
// a file back gives a career that differs from the original.
std::string CareerFileBytes(const CareerFile& career) {
    FieldWriter w;
    CareerFileFields(w, const_cast<CareerFile&>(career));  // the writer only reads
    return w.take();
}

CareerFile ParseCareerFile(std::string_view bytes) {
    FieldReader r(bytes);
    CareerFile c;
    CareerFileFields(r, c);
    return c;
}

void SaveCareerFile(const CareerFile& career, const std::string& path) {
    // A value that cannot be stored stops the export before any file exists.
    const std::string bytes = CareerFileBytes(career);
    WriteFileAtomically(path, bytes);
}

CareerFile LoadCareerFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) throw IoError("Soubor nelze otevřít: " + path);
    // A career file of 40 seasons and 30 players is well below a megabyte.
    constexpr qint64 kMaxSize = 16 * 1024 * 1024;
    // Tested before readAll, so that a huge file picked by mistake is not loaded into memory.
    if (f.size() > kMaxSize) throw CareerFileError("Soubor je příliš velký na soubor kariéry: " + path);
    const QByteArray data = f.readAll();
    // readAll has no error return of its own; the error state is what tells a failed read from a
    // short file.
    if (f.error() != QFileDevice::NoError) throw IoError("Soubor nelze přečíst: " + path);
    // The view points into data, which therefore has to outlive the parsing. An empty file is
    // refused at its first field.
    return ParseCareerFile(std::string_view(data.constData(), std::size_t(data.size())));
}

std::string CareerDateTimeText(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    return GameDateTimeText(d.year(), d.month(), d.day(), t.hour(), t.minute());
}

void SetCareerClock(std::function<QDateTime()> clock) {
    std::lock_guard lock(clockMutex());
    clockFn() = std::move(clock);
}

QDateTime CareerNow() {
    // The lock is held while the installed clock runs, so that function must not call CareerNow or
    // SetCareerClock itself: the mutex is not recursive.
    std::lock_guard lock(clockMutex());
    return clockFn() ? clockFn()() : QDateTime::currentDateTime();
}

std::string KarThousands(long long value) {
    // Working on the decimal text avoids negating the value, which would overflow for the lowest
    // 64-bit number.
    std::string digits = std::to_string(value);
    std::string sign;
    // The sign is set aside before grouping, or it would count as a digit and -123456 would come
    // out as "-,123,456".
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits is left. For 1234567 n is 7, so
        // commas precede indices 1 and 4; i > 0 prevents a leading one for 123456.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[std::size_t(i)];
    }
    return sign + out;
}

std::string KarMoney(long long value) { return KarThousands(value) + "€"; }

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
long long KarRoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::string KarFullName(std::string_view stored) {
    const auto comma = stored.find(',');
    if (comma == std::string_view::npos) {
        const auto star = stored.find('*');
        return std::string(stored.substr(0, star));
    }
    // The blank before the comma stays in this part and becomes the space between the names, so
    // "first ,surname*" gives "first surname". Without a star, find returns npos and substr takes
    // the whole rest.
    std::string first(stored.substr(0, comma));
    std::string_view rest = stored.substr(comma + 1);
    const auto star = rest.find('*');
    return first + std::string(rest.substr(0, star));
}

// The bands are 0..1, 2..5, 6..14, 15..18 and 19 upwards; values outside 0..20 fall into the
// nearest end band.
int KarFormToTrend(int form) {
    if (form <= 1) return -2;
    if (form <= 5) return -1;
    if (form <= 14) return 0;
    if (form <= 18) return 1;
    return 2;
}

}  // namespace tlv
