// The completion of a purchase: the last checks, the fee, the player's move,
// the news and career rows, the seller's squad closed up and stored.
#include "business/dealtalk.h"
#include "business/negotiations.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

// "AC Sparta" gives "Sparta", as six characters are taken when the blank is met. "SK Slavia B"
// gives "Slavia B": at the first blank only one character is taken, so the blank is kept and the
// next word is added.
std::string ShortNameFromName(const std::string& name) {
    // Characters from the end, stopping before a blank once more than three
    // are taken (UTF-8 characters kept whole).
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The lead byte of a UTF-8 character gives its length. If the name ends in the middle of a
        // character, substr returns what is left and the loop ends.
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        chars.push_back(name.substr(i, n));
        i += n;
    }
    std::vector<std::string> taken;
    for (int k = int(chars.size()) - 1; k >= 0; --k) {
        if (chars[std::size_t(k)] == " " && taken.size() > 3) break;
        taken.insert(taken.begin(), chars[std::size_t(k)]);
        // Characters enter at the front and leave at the back, so a longer text keeps its first 25
        // characters, not its last.
        if (taken.size() > 25) taken.pop_back();
    }
    std::string out;
    for (const auto& c : taken) out += c;
    return out;
}

// Rows move from the bottom up, so that each is copied before it is overwritten. The newest entry
// lands in row 1 and the one in row 25 drops out.
void PushTransferNews(const TTransferNewsEntry& news) {
    auto& list = Game().Career.TransferNews;
    for (int k = 25; k >= 2; --k) list[k] = list[k - 1];
    list[1] = news;
}

namespace {

// Counted cover of the position: available players of it in 12..30 less the
// starters of it who need a substitute.
int PositionCover(const Ttym& club, const std::string& pos) {
    // Four available substitutes and one starter out on the same position give 4 - 1 = 3. The
    // result is negative when more starters are out than there are substitutes for them.
    int n = 0;
    for (int s = 12; s <= 30; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Position.str() == pos && p.LoanMatchesLeft <= 0 && p.Value > 50) ++n;
    }
    for (int s = 1; s <= 11; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Position.str() == pos && (p.LoanMatchesLeft != 0 || p.Value <= 50)) --n;
    }
    return n;
}

// Row 0 is not used. When rows 1 to Hi all have a player, the new row is dropped without a
// message.
template <int Hi>
void FirstFreeRow(RArray<TCareerTransferRow, 0, Hi>& rows, const TCareerTransferRow& row) {
    for (int k = 1; k <= Hi; ++k)
        if (rows[k].Player.empty()) {
            rows[k] = row;
            return;
        }
}

}  // namespace

// Before the call, WorkTeam must hold the seller with the player in slot k. No check writes to
// either club, so a false return leaves both clubs and the entry as they were. After success
// WorkTeam is blank, and e.Amount may have been rounded.
bool CompleteTransfer(int i, int k, TTransferNegotiation& e) {
    auto& g = Game();
    Ttym& B = g.LeagueTeams[i];
    Ttym& W = g.WorkTeam;
    const std::string user = UserClubKey();
    const bool userBuys = !user.empty() && B.Key.str() == user;
    const bool userSells = !user.empty() && W.Key.str() == user;
    const bool tell = userBuys || userSells;
    const std::string title = userBuys ? "Koupit hráče" : "Prodat hráče";
    auto say = [&](const std::string& buyText, const std::string& sellText) {
        if (tell) DealMessage(title, userBuys ? buyText : sellText);
    };
    // A copy, because slot k is blanked and refilled further down while his record is still
    // needed.
    const Thrac moving = W.Players[k];
    // A failed check sets this flag instead of returning, so the user hears every reason and not
    // just the first.
    bool failed = false;
    if (B.Money < e.Amount) {
        failed = true;
        say("Nemáte dostatek peněz. Přestup je zrušen.",
            Fmt("Tým %s bohužel nemá dostatek peněz. Přestup je zrušen.", {B.Name.str()}));
    }
    // The last slot stands for the whole bench: if it is empty, the search for a free slot in
    // 12..30 below is sure to find one.
    if (!B.Players[30].Name.empty()) {
        failed = true;
        say("Nemáte volné místo mezi náhradníky. Přestup je zrušen.",
            Fmt("Tým %s bohužel nemá volné místo mezi náhradníky. Přestup je zrušen.", {B.Name.str()}));
    }
    if (TeamShortOfPlayers(W)) {
        failed = true;
        say("Váš tým má příliš málo hráčů a žádný hráč momentálně nemůže odejít.",
            "Váš tým má příliš málo hráčů a žádný hráč momentálně nemůže odejít.");
    }
    const std::string pos = moving.Position.str();
    // The cover is counted before he leaves, so it includes him when he is an available
    // substitute. With the limit at 3, selling one of three such substitutes leaves two.
    if (PositionCover(W, pos) < (pos == "B" ? 2 : 3)) {
        failed = true;
        say("Tým si nemůže dovolit Vám hráče prodat, nemá dostatek náhradníků na tomto postu. Přestup je zrušen.",
            "Váš tým si nemůže dovolit hráče prodat, nemá dostatek náhradníků na tomto postu. Přestup je zrušen.");
    }
    // A buyer who already holds a player of that stored name would hold two
    // records no lookup could tell apart: the deal fails like a check, and
    // the user hears why.
    if (HoldsNamesake(B, moving.Name.str())) {
        failed = true;
        if (tell) DealMessage(title, NamesakeSentence(B, userBuys, moving.Name.str()) + " Přestup je zrušen.");
    }
    if (failed) return false;

    // Fee and money.
    if (!tell) e.Amount = RoundTo3Digits(e.Amount);
    // Read after the rounding, which applies only when the user is on neither side, so that the
    // money, the news, the log and the career rows all carry the same sum.
    const int fee = e.Amount;
    const bool sellerInLeague = e.League.str() == g.CurrentLeague.Key.str();
    // Only a seller from the current league has the fee booked to it. The buyer's side is entered
    // as a negative amount in Finance[2], the seller's as a positive one in Finance[3].
    if (sellerInLeague) {
        W.Money += fee;
        W.Finance[3] += fee;
    }
    B.Money -= fee;
    B.Finance[2] -= fee;

    // The player's record.
    Thrac p = moving;
    p.ContractYears = e.ContractYears;
    p.Wage = e.Salary;
    // A level of 0 means none is set yet. It comes from the seller's league, or from the seller's
    // own level when LeagueLevel does not find that league.
    if (p.PriceLevel == 0) {
        PlanSkillChanges(p, SeasonRounds());
        p.PriceLevel = LeagueLevel(e.League.str(), W.Level);
    }
    const int season = g.Career.Season;
    // The season row is opened under the seller's short name, and only if there is none yet. The
    // season is tested first because it is used as an index.
    if (season >= 1 && season <= kMaxSeasons && p.History[season].Club[1].empty())
        OpenSeasonRow(p, season, W.ShortName.str());
    // The buyer gets a copy of p, so the contract, the level and the season row have to be set
    // before this.
    for (int s = 12; s <= 30; ++s)
        if (B.Players[s].Name.empty()) {
            B.Players[s] = p;
            break;
        }

    if (tell)
        DealMessage("Transakce", Fmt("%s z týmu %s byl koupen klubem %s za %s €.",
                                     {PlayerFullName(p.Name.str()), W.Name.str(), B.Name.str(), FormatThousands(std::to_string(fee))}));
    // Must come before the news and career rows, which print the buyer's short name.
    if (B.ShortName.empty()) B.ShortName = ShortNameFromName(B.Name.str());

    TTransferNewsEntry news;
    news.Kind = "p";
    news.Player = ShortPlayerName(p.Name.str());
    news.FromClub = W.ShortName.str();
    news.ToClub = B.ShortName.str();
    news.Amount = fee;
    PushTransferNews(news);
    {
        TransferLogRow row;
        row.day = g.SeasonDay;
        row.kind = "p";
        row.player = p.Name.str();
        // A buyer without a key is logged by name, so that the row still says who paid.
        row.payer = B.Key.empty() ? B.Name.str() : B.Key.str();
        row.payee = W.Key.str();
        row.payerInLeague = i >= 1;
        row.payeeInLeague = sellerInLeague;
        row.fee = fee;
        TransferLog().push_back(row);
    }
    if (season >= 1 && season <= kMaxSeasons) {
        TCareerSeason& cs = g.Career.Seasons[season];
        if (userBuys) FirstFreeRow(cs.Purchases, {ShortPlayerName(e.Player.str()), W.ShortName.str(), fee});
        else if (userSells) FirstFreeRow(cs.Sales, {ShortPlayerName(e.Player.str()), B.ShortName.str(), fee});
    }

    // The seller's squad without him.
    W.Players[k] = g.BlankTeam.Players[0];
    FillSquadHole(W, k, pos);
    // The user's own lineup is left alone apart from the filled hole; only other clubs are
    // rearranged.
    if (!userSells) ImproveLineup(W);

    // W is a working copy, so the fee and the changed squad count only once they are written back,
    // to the league's slot or to the team cache.
    if (sellerInLeague) {
        const int s = LeagueTeamIndex(e.Club.str());
        if (s >= 1) g.LeagueTeams[s] = W;
    } else {
        if (e.League.empty()) {
            ShowGameMessage("Chyba", "1", {"OK"});
            if (!g.SimulationMode && Business().Pause) Business().Pause(5000);
        }
        // Has to come before the update, while the cache still holds the club's old state.
        JournalCachedTeam(W.Key.str());
        UpdateCachedTeam(W);
    }
    W = g.BlankTeam;
    return true;
}

}  // namespace tlv
