/*
 * Gathers what the match details screen shows into plain data: names, score, scorers, emblems,
 * background and middle picture. BuildMatchDetails takes the screen mode from the game state, has
 * ShownCompetition translate it, finds the match record and then fills the result in a branch
 * chosen by mode. Pictures are named as archive and entry; nothing here loads an image. Random
 * choices go through the generator passed in, so the order of the draws decides the outcome.
 * Further functions lay out event lines and score digits and build the statistics table.
 */
#include "match/present/details.h"

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/names_format.h"
#include "world/pictures.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// The competition a shown match belongs to, from the live day code or the
// stored mode.
enum class Competition { None, League, Qualifier, Friendly, Tournament, SuperCup, OwnCup, NationalCup, ChampionsLeague, EuropaLeague };

struct Shown {
    Competition competition = Competition::None;
    int stage = 0;  // cup stage (NationalCupRound / the European stage / CupScreenStage)
    bool live = false;
};

// Mode "zap" means the live match, so the competition follows from the day code and the stage from
// that cup's current round. Other modes name the competition themselves and take the stage from
// the cup screen. An unknown code or mode leaves None, for which MiddlePicture returns an empty
// picture.
Shown ShownCompetition(const std::string& mode) {
    auto& G = Game();
    Shown s;
    if (mode == "zap") {
        s.live = true;
        const std::string d = G.DayCode.str();
        if (d == "l") s.competition = Competition::League;
        else if (d == "r") s.competition = Competition::Qualifier;
        else if (d == "p") s.competition = Competition::Friendly;
        else if (d == "m") s.competition = Competition::Tournament;
        else if (d == "s") s.competition = Competition::SuperCup;
        else if (d == "o") s.competition = Competition::OwnCup;
        else if (d == "n") s.competition = Competition::NationalCup, s.stage = G.NationalCupRound;
        else if (d == "c") s.competition = Competition::ChampionsLeague, s.stage = G.ChampionsLeagueStage;
        else if (d == "u") s.competition = Competition::EuropaLeague, s.stage = G.EuropaLeagueStage;
        return s;
    }
    const int stage = G.CupScreenStage;
    if (mode.empty()) s.competition = Competition::League;
    else if (mode == "repr") s.competition = Competition::Qualifier;
    else if (mode == "prat") s.competition = Competition::Friendly;
    else if (mode == "pohr") s.competition = Competition::Tournament;
    else if (mode == "pohs") s.competition = Competition::SuperCup;
    else if (mode == "ptlv") s.competition = Competition::OwnCup;
    else if (mode == "pohn") s.competition = Competition::NationalCup, s.stage = stage;
    else if (mode == "pohc") s.competition = Competition::ChampionsLeague, s.stage = stage;
    else if (mode == "pohu") s.competition = Competition::EuropaLeague, s.stage = stage;
    return s;
}

std::string Country() { return Game().CurrentLeague.CountryCode.str(); }
std::string UserKey() { return Game().UserTeam().Key.str(); }

PictureRef Ref(const std::string& archive, const std::string& entry) { return PictureRef{archive, entry}; }
// An archive without a readable index or without entries gives an empty reference, and then
// nothing is drawn from gen.
PictureRef RandomRef(const std::string& archive, RandomStream& gen) {
    const std::string entry = RandomArchiveEntry(archive, gen);
    return entry.empty() ? PictureRef{} : Ref(archive, entry);
}

std::string StadiumArchive(const std::string& country) { return StadiumsPath + country + "stad"; }
std::string OtherStadiums() { return StadiumsPath + "jinestad"; }

// The stadium photograph of club `key` in archive `a`, when its index lists it.
bool TryStadium(const std::string& a, const std::string& key, PictureRef& out) {
    // An empty key would otherwise search for "is_.jpg". The output is written only on a hit, so
    // callers can try several archives in turn with one variable.
    if (key.empty()) return false;
    const std::string entry = "is_" + key + ".jpg";
    if (!FileListsName(entry, a + ".ind")) return false;
    out = Ref(a, entry);
    return true;
}

PictureRef CountryMotif(const std::string& country, RandomStream& gen) {
    // Countries without an archive of their own share "evmots".
    const std::string own = ThemesPath + country + "mots";
    return RandomRef(ArchiveExists(own) ? own : ThemesPath + "evmots", gen);
}

PictureRef CupPicture(const char* entry) { return Ref(ThemesPath + "cupmots", entry); }

// A home match of the user's own club shows its stadium in one case of five
// and the fallback otherwise; any other home club shows its stadium whenever
// one of the archives lists it.
template <typename Fallback>
PictureRef HomeStadiumRule(const std::vector<std::string>& archives, const std::string& home, bool homeIsUser,
                           RandomStream& gen, Fallback fallback) {
    PictureRef out;
    const bool national = IsNationalTeamSelected();
    if (!national) {
        // Drawn whether or not the home club is the user's, so the generator advances by one in
        // either case. For the user's club 0 shows the stadium, if it is listed, and 1 to 4 go to
        // the fallback. With a national team selected there is no draw and the archives are
        // searched directly.
        const int draw = gen.next(5);
        if (draw == 0 && homeIsUser && TryStadium(archives.front(), home, out)) return out;
    }
    if (national || !homeIsUser)
        for (const std::string& a : archives)
            if (TryStadium(a, home, out)) return out;
    return fallback();
}

const TMatchRecord* StoredRecord(const std::string& mode) {
    auto& G = Game();
    // Covers pohr, pohs, pohn, pohc and pohu at once. For "prat" and "repr" the result is null,
    // because their data lie in other structures, so a caller must test it or know the mode.
    if (mode.find("poh") != std::string::npos) return &G.ShownMatch;
    if (mode == "ptlv") return &G.OwnCupMatch;
    if (mode.empty()) return &G.LeagueResults[G.ShownClub][G.ShownRound];
    return nullptr;
}

const TFriendlyMatch& ShownFriendly() {
    auto& G = Game();
    return G.WorkTeam.Friendlies[G.ShownRound];
}

// The key of a club by its league key and full name (cups, friendlies, the
// European cups).
std::string KeyInLeague(const TMatchTeam& t) { return TeamKeyInLeague(t.LeagueKey.str(), t.TeamName.str()); }

// Chooses a stadium, a country motif or a fixed cup picture by competition. rec may be null for a
// stored friendly or a qualifier, whose branches take nothing from it.
PictureRef MiddlePicture(const Shown& shown, const TMatchRecord* rec, RandomStream& gen) {
    auto& G = Game();
    const std::string C = Country();
    switch (shown.competition) {
        case Competition::None: return {};
        case Competition::League: {
            std::string home;
            bool user;
            // A live record holds the club's name, which is looked up to reach its key. A stored
            // league record holds the key itself in TeamName, so it is compared with UserKey
            // directly.
            if (shown.live) {
                const int slot = LeagueTeamIndexAnyName(rec->Teams[1].TeamName.str());
                home = G.LeagueTeams[slot].Key.str();
                user = slot == G.UserTeamSlot;
            } else {
                home = rec->Teams[1].TeamName.str();
                user = home == UserKey();
            }
            return HomeStadiumRule({StadiumArchive(C)}, home, user, gen, [&] { return CountryMotif(C, gen); });
        }
        case Competition::Qualifier: return Ref(ThemesPath + "repmots", "ir_" + C + ".jpg");
        case Competition::Friendly: {
            std::string home, country;
            if (shown.live) {
                home = KeyInLeague(rec->Teams[1]);
                country = rec->Teams[1].CountryCode.str();
            } else {
                home = ShownFriendly().Teams[1].TeamKey.str();
                country = ShownFriendly().CountryCode.str();
            }
            // Unless a national team is selected, the user's own home friendly gets the general
            // picture, with no random draw. Otherwise the first archive that lists the stadium
            // wins: current country, then the country given with the match, then the other
            // stadiums.
            if (!IsNationalTeamSelected() && home == UserKey()) return CupPicture("it_friendly.jpg");
            PictureRef out;
            for (const std::string& a : {StadiumArchive(C), StadiumArchive(country), OtherStadiums()})
                if (TryStadium(a, home, out)) return out;
            return CupPicture("it_friendly.jpg");
        }
        case Competition::Tournament: return CupPicture(G.TournamentCode == "ms" ? "it_ms.jpg" : "it_me.jpg");
        case Competition::SuperCup: return CupPicture("it_supercup.jpg");
        case Competition::OwnCup: return CupPicture("it_tlv.jpg");
        case Competition::NationalCup: {
            if (shown.stage >= 6) {
                // The final's venue: the first club of the league whose
                // stadium it is; a national stadium shows a country motif.
                PictureRef out;
                for (int i = 1; i <= G.CurrentLeague.TeamCount; ++i)
                    if (G.LeagueTeams[i].StadiumName == rec->StadiumName) {
                        // The search stops at the first club with this stadium even when no
                        // photograph is listed, and the motif follows.
                        if (TryStadium(StadiumArchive(C), G.LeagueTeams[i].Key.str(), out)) return out;
                        break;
                    }
                return CountryMotif(C, gen);
            }
            const std::string home = KeyInLeague(rec->Teams[1]);
            return HomeStadiumRule({StadiumArchive(C)}, home, home == UserKey(), gen, [&] { return CountryMotif(C, gen); });
        }
        case Competition::ChampionsLeague:
        case Competition::EuropaLeague: {
            const bool champions = shown.competition == Competition::ChampionsLeague;
            // From stage 21 in the Champions League and 23 in the Europa League the home club no
            // longer counts and the cup's own picture is shown.
            if (shown.stage >= (champions ? 21 : 23)) return CupPicture(champions ? "it_lm.jpg" : "it_uefa.jpg");
            const std::string home = KeyInLeague(rec->Teams[1]);
            return HomeStadiumRule({StadiumArchive(rec->Teams[1].CountryCode.str()), OtherStadiums()}, home,
                                   home == UserKey(), gen, [&] { return RandomRef(ThemesPath + "evmots", gen); });
        }
    }
    return {};
}

// ---- emblems ----

std::string CrestArchive(const std::string& country) { return CrestsPath + country + "znk"; }
PictureRef Flag(const std::string& code) { return code.empty() ? PictureRef{} : Ref(NationFlagsPath, code + ".png"); }

// Every league of that key whose team list names the club: the last hit wins.
PictureRef CrestByLeagueSearch(const TMatchTeam& t) {
    auto& G = Game();
    PictureRef out;
    for (int l = 1; l <= G.LeagueCount; ++l) {
        const Tliga& league = G.Leagues[l];
        if (league.Key != t.LeagueKey) continue;
        for (int j = 1; j < league.Teams.length(); ++j) {
            if (league.Teams[j].Name != t.TeamName) continue;
            const std::string entry = league.Teams[j].Key.str() + ".png";
            // The country's archive is preferred. Only the last league in the list may fall back
            // to an archive named after its league key; a hit elsewhere without an archive leaves
            // the earlier result in place.
            if (ArchiveExists(CrestArchive(league.CountryCode.str()))) out = Ref(CrestArchive(league.CountryCode.str()), entry);
            else if (l == G.LeagueCount) out = Ref(CrestsPath + league.Key.str() + "znk", entry);
        }
    }
    return out;
}

// Used for cup clubs, which may come from other countries: the key is searched by name and
// country, and countries without a crest archive share "jineznk". A club not found gets no emblem.
PictureRef CrestByCountry(const TMatchTeam& t) {
    const std::string key = FindTeamKeyInCountry(t.TeamName.str(), t.CountryCode.str());
    if (key.empty()) return {};
    const std::string own = CrestArchive(t.CountryCode.str());
    return Ref(ArchiveExists(own) ? own : CrestsPath + "jineznk", key + ".png");
}

PictureRef CrestByLeagueKey(const TFriendlyTeam& t) {
    auto& G = Game();
    const int l = LeagueIndexByKey(t.LeagueKey.str());
    if (l < 1 || l > G.LeagueCount || t.TeamKey.empty()) return {};
    const std::string entry = t.TeamKey.str() + ".png";
    const std::string own = CrestArchive(G.Leagues[l].CountryCode.str());
    if (ArchiveExists(own)) return Ref(own, entry);
    const Tliga& last = G.Leagues[G.LeagueCount];
    // Same exception as in CrestByLeagueSearch: the last league can keep its crests under its
    // league key. A club of another league without a country archive has no emblem.
    if (t.LeagueKey == last.Key) return Ref(CrestsPath + last.Key.str() + "znk", entry);
    return {};
}

PictureRef CrestOfCurrentLeague(const TMatchTeam& t) {
    auto& G = Game();
    const int slot = LeagueTeamIndex(t.TeamName.str());
    if (slot <= 0) return {};
    return Ref(CrestArchive(Country()), G.LeagueTeams[slot].Key.str() + ".png");
}

// The days of a national-team tournament, which the calendar plays with day
// code "m" while the season end is due (and the qualifiers).
bool NationalTeamsDay() {
    auto& G = Game();
    // Day "c" is excluded so that a Champions League match in that same period still counts as one
    // between clubs.
    return G.DayCode == "r" ||
           (G.TomorrowCode == "k" && G.TournamentCode.str().find('m') != std::string::npos && G.DayCode != "c");
}

void ScorerLines(const RArray<FixedText<60>, 0, 10>& scorers, const RArray<UByte, 0, 10>& minutes, int goals,
                 std::vector<EventLineText>& out) {
    // The arrays hold ten entries, so a side with 12 goals lists only its first ten.
    for (int n = 1; n <= std::min(goals, 10); ++n)
        out.push_back({int(minutes[n]), ShortPlayerName(scorers[n].str()), "mic.png"});
}

std::string ScoreText(int h, int a) { return std::to_string(h) + " : " + std::to_string(a); }

void StoredScore(MatchDetails& d, int h, int a) {
    d.homeScore = std::to_string(h);
    d.awayScore = std::to_string(a);
    d.scoreText = ScoreText(h, a);
}

// Lives as long as the program, and DerbyMatch hands out a reference to it for reading and
// writing. BuildMatchDetails doesn't set it: the derby it finds is returned in its result alone.
bool g_derby = false;

}  // namespace

bool& DerbyMatch() { return g_derby; }

std::string AttendanceText(int attendance, int capacity) {
    return std::to_string(attendance) + " diváků (" + std::to_string(capacity) + ")";
}

// Each entry of the index has the same chance. A failed read is caught here so that a missing
// archive costs only the picture, not the whole screen.
std::string RandomArchiveEntry(const std::string& archive, RandomStream& gen) {
    std::vector<std::pair<std::string, long long>> entries;
    try {
        entries = ReadArchiveIndex(archive);
    } catch (const GameError&) {
        return {};  // no index: the empty picture
    }
    if (entries.empty()) return {};
    return entries[std::size_t(gen.next(int(entries.size())))].first;
}

bool FileListsName(const std::string& name, const std::string& file) {
    if (!GameFileExists(file)) return false;
    try {
        ScrambledFileReader f(file);
        f.ReadLine();
        const int n = f.ReadInt();
        const std::string want = AnsiLower(name);
        // The loop reads on after a hit. If the file ends before n lines, what was found up to
        // then still counts, unlike in IsDerby.
        bool found = false;
        for (int i = 0; i < n; ++i) {
            const std::string line = f.ReadLine();
            if (f.pastEnd()) break;
            if (AnsiLower(line) == want) found = true;
        }
        return found;
    } catch (const GameError&) {
        return false;
    }
}

// True when one line of the country's list names both clubs, in either order and ignoring case. A
// missing or unreadable list, an empty key or a file shorter than its count all mean no derby.
bool IsDerby(const std::string& country, const std::string& homeKey, const std::string& awayKey) {
    const std::string file = "update\\ligy\\" + country + "derby.tlv";
    if (homeKey.empty() || awayKey.empty() || !GameFileExists(file)) return false;
    try {
        ScrambledFileReader f(file);
        f.ReadLine();
        const int n = f.ReadInt();
        // The count is a signed byte: a longer list is outside the format.
        if (n < 0 || n > 127) return false;
        // The stars make a key match only as a whole: "*ab*" isn't found in "*abc*". Neighbouring
        // keys may share a star, so "*ab*cd*" names both ab and cd.
        const std::string h = "*" + AnsiLower(homeKey) + "*", a = "*" + AnsiLower(awayKey) + "*";
        bool derby = false;
        for (int i = 0; i < n; ++i) {
            const std::string line = AnsiLower(f.ReadLine());
            if (f.pastEnd()) return false;
            if (line.find(h) != std::string::npos && line.find(a) != std::string::npos) derby = true;
        }
        return derby;
    } catch (const GameError&) {
        return false;
    }
}

// Works in three steps: fix the mode and its record, choose the background and middle picture,
// then fill in names, score, scorers and emblems by mode. The background is drawn before the
// middle picture; swapping them would change both for a given generator state.
MatchDetails BuildMatchDetails(RandomStream& gen) {
    auto& G = Game();
    MatchDetails d;
    d.mode = G.MatchScreenMode.str();
    const std::string& mode = d.mode;
    const Shown shown = ShownCompetition(mode);
    // Null for "prat", "repr" and unknown modes. The first two read their own structures below,
    // and an unknown mode is left with little more than a background.
    const TMatchRecord* rec = mode == "zap" ? &G.CurrentMatch : StoredRecord(mode);

    // Friendlies show no attendance.
    if (mode == "prat" || (mode == "zap" && G.DayCode == "p")) {
        d.attendanceShown = false;
        d.stadiumTop = 200;
    }
    d.statsVisible = mode != "zap";

    // Background, derby test and middle picture.
    const bool derbyTest = mode.empty() || (mode == "zap" && G.DayCode == "l");
    if (derbyTest) {
        std::string h, a;
        if (mode.empty()) {
            h = rec->Teams[1].TeamName.str();
            a = rec->Teams[2].TeamName.str();
        } else {
            // IsDerby compares keys, so live club names are first translated; stored league
            // records already hold keys.
            h = G.LeagueTeams[LeagueTeamIndexAnyName(rec->Teams[1].TeamName.str())].Key.str();
            a = G.LeagueTeams[LeagueTeamIndexAnyName(rec->Teams[2].TeamName.str())].Key.str();
        }
        d.derby = IsDerby(Country(), h, a);
    }
    if (d.derby) {
        // Gives d_hra1.png or d_hra2.png. A derby skips MiddlePicture altogether, and with it the
        // stadium draw.
        d.background = Ref(PitchPicsPath, "d_hra" + std::to_string(gen.next(2) + 1) + ".png");
        d.middle = RandomRef(ThemesPath + "derbymots", gen);
    } else {
        d.background = RandomRef(GamePicsPath, gen);
        d.middle = MiddlePicture(shown, rec, gen);
    }

    // The mode's own filling.
    auto upper = [](const std::string& s) { return AnsiUpper(s); };
    if (mode == "zap") {
        d.live = true;
        d.attendance = AttendanceText(rec->Attendance, rec->Capacity);
        d.stadium = rec->StadiumName.str();
        d.scoreText = "- : -";
        // Day "o" mixes both kinds: the names come from the record, the first emblem is a flag and
        // the second a club crest. National sides are otherwise named from their country codes.
        if (G.DayCode != "o" && NationalTeamsDay()) {
            d.name1 = NationalityName(rec->Teams[1].CountryCode.str());
            d.name2 = NationalityName(rec->Teams[2].CountryCode.str());
        } else {
            d.name1 = rec->Teams[1].TeamName.str();
            d.name2 = rec->Teams[2].TeamName.str();
        }
        if (G.DayCode == "o") {
            d.emblem1 = Flag(rec->Teams[1].CountryCode.str());
            d.emblem2 = CrestByLeagueSearch(rec->Teams[2]);
        } else if (NationalTeamsDay()) {
            d.emblem1 = Flag(rec->Teams[1].CountryCode.str());
            d.emblem2 = Flag(rec->Teams[2].CountryCode.str());
            d.emblemsTransparent = false;
        } else {
            d.emblem1 = CrestByLeagueSearch(rec->Teams[1]);
            d.emblem2 = CrestByLeagueSearch(rec->Teams[2]);
        }
    } else if (mode == "prat") {
        const TFriendlyMatch& f = ShownFriendly();
        d.attendance = AttendanceText(f.Attendance, f.Capacity);
        d.stadium = f.StadiumName.str();
        StoredScore(d, f.Teams[1].Goals, f.Teams[2].Goals);
        const std::string club = G.WorkTeam.Name.str();
        // The stored friendly names only the opponent, so the venue decides the order: "Doma" puts
        // the club of WorkTeam first, "Venku" puts it second.
        d.name1 = f.Venue == "Doma" ? club : f.OpponentName.str();
        d.name2 = f.Venue == "Venku" ? club : f.OpponentName.str();
        for (int s = 1; s <= 2; ++s)
            ScorerLines(f.Teams[s].Scorers, f.Teams[s].GoalMinutes, f.Teams[s].Goals, s == 1 ? d.home : d.away);
        d.emblem1 = CrestByLeagueKey(f.Teams[1]);
        d.emblem2 = CrestByLeagueKey(f.Teams[2]);
    } else if (mode == "repr") {
        const TQualifierMatch& q = G.QualifierGroups[G.ShownRound];
        d.attendance = AttendanceText(q.Attendance, q.Capacity);
        d.stadium = q.StadiumName.str();
        StoredScore(d, q.Teams[1].Goals, q.Teams[2].Goals);
        d.name1 = NationalityName(q.Teams[1].CountryCode.str());
        d.name2 = NationalityName(q.Teams[2].CountryCode.str());
        for (int s = 1; s <= 2; ++s)
            ScorerLines(q.Teams[s].Scorers, q.Teams[s].GoalMinutes, q.Teams[s].Goals, s == 1 ? d.home : d.away);
        d.emblem1 = Flag(q.Teams[1].CountryCode.str());
        d.emblem2 = Flag(q.Teams[2].CountryCode.str());
        d.emblemsTransparent = false;
    } else if (rec) {
        d.attendance = AttendanceText(rec->Attendance, rec->Capacity);
        d.stadium = rec->StadiumName.str();
        StoredScore(d, rec->Teams[1].Goals, rec->Teams[2].Goals);
        if (mode.empty()) {
            d.name1 = G.LeagueTeams[LeagueTeamIndex(rec->Teams[1].TeamName.str())].Name.str();
            d.name2 = G.LeagueTeams[LeagueTeamIndex(rec->Teams[2].TeamName.str())].Name.str();
            d.emblem1 = CrestOfCurrentLeague(rec->Teams[1]);
            d.emblem2 = CrestOfCurrentLeague(rec->Teams[2]);
        } else {
            d.name1 = rec->Teams[1].TeamName.str();
            d.name2 = rec->Teams[2].TeamName.str();
            // Tournament sides are nations and get two flags; the own cup pairs a flag with a
            // crest; the other cups show club crests, found by name and country.
            if (mode == "pohr") {
                d.emblem1 = Flag(rec->Teams[1].CountryCode.str());
                d.emblem2 = Flag(rec->Teams[2].CountryCode.str());
            } else if (mode == "ptlv") {
                d.emblem1 = Flag(rec->Teams[1].CountryCode.str());
                d.emblem2 = CrestByLeagueSearch(rec->Teams[2]);
            } else {
                d.emblem1 = CrestByCountry(rec->Teams[1]);
                d.emblem2 = CrestByCountry(rec->Teams[2]);
            }
        }
        for (int s = 1; s <= 2; ++s)
            ScorerLines(rec->Teams[s].Scorers, rec->Teams[s].GoalMinutes, rec->Teams[s].Goals, s == 1 ? d.home : d.away);
    }
    d.name1 = upper(d.name1);
    d.name2 = upper(d.name2);
    return d;
}

EventLineLayout LayoutEventLine(int anchorLeft, int anchorTop, int n, bool lineupMode, const EventLineText& line) {
    EventLineLayout l;
    l.lineLeft = anchorLeft;
    // Rows are 18 units apart and n counts from 1: anchorTop 100 and n = 3 give 136, or 116 in
    // line-up mode.
    l.lineTop = anchorTop + 18 * (n - 1);
    if (lineupMode) {
        l.lineLeft += 8;
        l.lineTop -= 20;
    }
    l.text = line.text;
    if (lineupMode && line.icon == "k") l.text += " (c)";
    l.textLeft = l.lineLeft + 31;
    // Numbers above 120 appear as "RP"; 120 itself is still "120.".
    l.minuteText = line.number > 120 ? std::string("RP") : std::to_string(line.number) + ".";
    l.minuteLeft = l.lineLeft + 3;
    l.iconShown = !lineupMode;
    l.icon = lineupMode ? std::string() : line.icon;
    l.iconLeft = l.lineLeft + l.lineWidth;
    l.iconTop = l.lineTop;
    return l;
}

ScoreImages ScoreImageLayout(const std::string& home, const std::string& away, bool original) {
    ScoreImages s;
    const std::string prefix = original ? "n1_" : "n_";
    s.colon = prefix + "dvojtecka.png";
    if (home.empty()) {
        s.home = s.away = prefix + "minus.png";
        s.homeLeft = 203;
        s.awayLeft = 324;
    } else {
        // 10 and 11 start further left, a lone 1 further right. 10 : 2 gives 176 and 324, 1 : 2
        // gives 211 and 324, 1 : 1 the plain 203 and 324.
        s.homeLeft = (home == "10" || home == "11") ? 176 : (home == "1" && away != "1") ? 211 : 203;
        s.home = prefix + home + ".png";
        s.awayLeft = (away == "10" || away == "11") ? 352 : 324;
        s.away = prefix + away + ".png";
    }
    // This picture set moves both sides outwards by 4 and corrects again for a single 1: 1 : 2
    // ends at 207 and 332, 2 : 1 at 193 and 328.
    if (original) {
        s.homeLeft -= 4;
        s.awayLeft += 4;
        if (home == "1" && away != "1") s.awayLeft += 4;
        if (away == "1" && home != "1") s.homeLeft -= 6;
    }
    return s;
}

// Row 0 of each grid holds the column titles, so row k is player k of the record. The middle table
// has the home value in column 0, the label in 1 and the away value in 2.
StatsScreen BuildStatsScreen(const TMatchStats& match) {
    StatsScreen s;
    for (int side = 1; side <= 2; ++side) {
        auto& grid = side == 1 ? s.home : s.away;
        grid[0] = {"Č", "Jméno hráče", "P", "H"};
        for (int k = 1; k <= 16; ++k) {
            const TMatchPlayer& p = match.Sides[side].Players[k];
            grid[std::size_t(k)] = {std::to_string(k), PlayerFullName(p.Name.str()), p.Position.empty() ? std::string() : PositionLetter(p.Position.str()),
                                    std::to_string(int(p.Mark))};
        }
    }
    static const char* kLabels[11] = {"          STATISTIKY", "Střely", "Střely na bránu", "Střely vedle",
                                      "Zákroky brankářů", "Rohové kopy", "Přímé kopy", "Fauly", "Žluté karty",
                                      "Červené karty", "Držení míče"};
    s.stats[0] = {"", kLabels[0], ""};
    for (int side = 1; side <= 2; ++side) {
        const TMatchSide& m = match.Sides[side];
        // This order must follow kLabels shifted by one: values[0] belongs to label 1, and the
        // last, possession, gets the percent sign.
        const int values[10] = {m.Shots, m.ShotsOnTarget, m.ShotsWide, m.Saves, m.Corners,
                                m.FreeKicks, m.Fouls, m.YellowCards, m.RedCards, m.Possession};
        for (int r = 1; r <= 10; ++r) {
            std::string v = std::to_string(values[r - 1]);
            if (r == 10) v += "%";
            s.stats[std::size_t(r)][side == 1 ? 0 : 2] = v;
            s.stats[std::size_t(r)][1] = kLabels[r];
        }
    }
    return s;
}

std::string MoneyText(int64_t money) {
    std::string text = "Máte na kontě %s€";
    // The "%s" must stay in the text above: without it find gives npos and replace throws.
    return text.replace(text.find("%s"), 2, FormatThousands(std::to_string(money)));
}

}  // namespace tlv
