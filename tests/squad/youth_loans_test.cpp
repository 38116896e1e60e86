// The youth button (call-up and dismissal) and the loan button (lending out
// and borrowing): check tables with the fixture, the messages in order and
// the squads and money after.
#include <gtest/gtest.h>

#include "business/state.h"
#include "platform/core/crash.h"
#include "platform/core/random.h"
#include "squad/actions.h"
#include "squad/loans.h"
#include "squad/teamscreen.h"
#include "squad/youth.h"
#include "squad_fixture.h"
#include "world/names_format.h"
#include "world/rules.h"

using namespace tlv;
using namespace squadtest;

namespace {

// The youth dialog answers with a position and a length.
void YouthDialogAnswers(const std::string& pos, int length) {
    // The handler runs later, when the action opens the dialog, so it captures pos and length by
    // value; a captured reference to pos could outlive the caller's string.
    RegisterScreen("Tdorostf", [pos, length] {
        YouthDialog().pozice = pos;
        YouthDialog().delka = length;
    });
}

int SquadSize(const Ttym& t) { return t.playerCount(); }

}  // namespace

TEST(Youth, CallUp) {
    // Eighteen clubs give 34 rounds, which leaves room for the trial of 12 matches.
    SquadLeague(18);
    ScriptedAnswerer a;
    YouthDialogAnswers("O", 12);
    Show(1, "vastym");
    // A senior player selected: a call-up at once, without the question.
    FixedSeedScope seed(3);
    const YouthResult r = YouthAction(5);
    // The fixture's squad fills slots 1 to 22, so the newcomer takes the first free slot, 23.
    ASSERT_EQ(r.calledUp, 23);
    const Thrac& p = Game().WorkTeam.Players[23];
    EXPECT_EQ(Texts(a), std::vector<std::string>{"K týmu se připojil " + PlayerFullName(p.Name.str()) + "."});
    EXPECT_EQ(a.messages()[0].title, "Dorost");
    EXPECT_EQ(p.Position.str(), "O");
    // For a youth on trial Value holds the trial's length in matches, not a price; the grid
    // therefore shows it as "12 záp.".
    EXPECT_EQ(p.Value, 12);
    // Age and form are drawn at random. The checks accept the whole range, so they don't depend on
    // which numbers the seed happens to give.
    EXPECT_TRUE(p.Age == 17 || p.Age == 18);
    EXPECT_EQ(p.Nationality.str(), "TST");
    EXPECT_EQ(p.Condition, 100.0);
    EXPECT_GE(p.Form, 7);
    EXPECT_LE(p.Form, 13);
    EXPECT_EQ(p.Name.str().back(), '*');
    // The call-up also fills the start-of-season half of the first history entry with the club,
    // the trial length and the skills he joined with.
    EXPECT_EQ(p.History[1].Club[1].str(), "K1");
    EXPECT_EQ(p.History[1].Value[1], 12);
    EXPECT_EQ(int(p.History[1].FS[1]), int(p.FS));
    // The grid's last column for the trial.
    EXPECT_EQ(SquadGridRow(Game().WorkTeam, 23, "vastym").cells[13], "12 záp.");
}

TEST(Youth, SkillsFromTheEleven) {
    // A newcomer's skills follow the level of the club's eleven: 20 leads to 15 or 16, and 30
    // leads to 21 to 25.
    for (int skill : {20, 30}) {
        SCOPED_TRACE(skill);
        // Fifteen seeds sample the random part. The league is rebuilt for each one, so the squad
        // is back at 22 players and the new slot is 23 every time.
        for (uint32_t s = 1; s <= 15; ++s) {
            SquadLeague();
            // Set before Show, so that the team on the screen already has these skills when the
            // action reads its eleven.
            for (int k = 1; k <= 11; ++k) Player(1, k).FS = Player(1, k).TS = skill;
            ScriptedAnswerer a;
            YouthDialogAnswers("U", 5);
            Show(1, "vastym");
            FixedSeedScope seed(s);
            const int k = YouthAction(3).calledUp;
            ASSERT_EQ(k, 23);
            const Thrac& p = Game().WorkTeam.Players[k];
            for (int v : {int(p.FS), int(p.TS)}) {
                if (skill == 20) EXPECT_TRUE(v == 15 || v == 16) << v;
                else EXPECT_TRUE(v >= 21 && v <= 25) << v;
            }
        }
    }
}

TEST(Youth, RefusalsAndLimits) {
    struct Case {
        const char* label;
        int players;         // squad size
        const char* tomorrow;
        int round;           // LeagueRound
        int length;          // the dialog's answer
        std::vector<std::string> messages;
        // The slot he was put in, or 0 when nobody was called up.
        int calledUp;
    } cases[] = {
        {"29 players: slot 30 is filled", 29, "", 1, 5, {"#joined"}, 30},
        {"30 players: no room", 30, "", 1, 5, {"Nemáte volné místo na dalšího hráče."}, 0},
        {"the season ends tomorrow", 22, "k", 1, 5, {"Všechny zápasy ligy už byly odehrány."}, 0},
        {"cancelled dialog (length 0)", 22, "", 1, 0, {}, 0},
        {"more than the maximum: the dialog's limit", 22, "", 34, 9, {"#joined"}, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SquadLeague(18);
        // Fills up from slot 23, behind the fixture's 22 players. A case with 22 adds nobody, and
        // one with 29 leaves slot 30 as the last free place.
        for (int k = 23; k <= c.players; ++k) Player(1, k) = tlv::testing::MakePlayer("Navíc ,Hráč" + std::to_string(k), "Z", 35);
        // The refusal at the season's end hangs on this code: that case is still in round 1, where
        // a long trial would otherwise fit.
        Game().TomorrowCode = c.tomorrow;
        Game().LeagueRound = c.round;
        ScriptedAnswerer a;
        YouthDialogAnswers("Z", c.length);
        Show(1, "vastym");
        const YouthResult r = YouthAction(2);
        auto texts = Texts(a);
        // The joining message contains a randomly drawn name, so any text with this beginning is
        // swapped for a fixed mark before comparing.
        if (!texts.empty() && texts[0].rfind("K týmu se připojil ", 0) == 0) texts[0] = "#joined";
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(r.calledUp, c.calledUp);
        // Round 34 of 34 leaves one match, so the requested 9 is cut to 1 and not refused.
        if (c.round == 34 && r.calledUp) EXPECT_EQ(Game().WorkTeam.Players[r.calledUp].Value, 1);
    }
    // 18 clubs meeting twice: 34 rounds at the first, 1 at the last.
    SquadLeague(18);
    // The rebuilt league is back in its first round: 2 x 17 = 34 rounds, and 34 - 1 + 1 = 34 are
    // left.
    EXPECT_EQ(MaxTrialLength(), 34);
    Game().LeagueRound = 34;
    EXPECT_EQ(MaxTrialLength(), 1);
    // Past the last round the count would be 34 - 35 + 1 = 0; the result stays at 1.
    Game().LeagueRound = 35;
    EXPECT_EQ(MaxTrialLength(), 1);
}

TEST(Youth, DismissalOnlyOfTheLast) {
    SquadLeague();
    for (int k = 23; k <= 26; ++k) Player(1, k) = tlv::testing::MakePlayer("Mladý ,Hráč" + std::to_string(k), "Z", 20);
    // These small values turn players 25 and 26 into youths on trial, while 23 and 24 stay
    // seniors. Two youths at the end are needed to try both a dismissal that is refused and one
    // that works.
    Player(1, 25).Value = 10;
    Player(1, 26).Value = 8;
    const char* question = "Chcete povolat nového dorostence nebo ukončit působení dorostence, který je označen?";
    {
        ScriptedAnswerer a;
        a.answer("Ukončit");
        Show(1, "vastym");
        // Player 26 still stands behind him, and removing 25 would leave a gap in the squad. The
        // refusal keeps all 26 players and leaves the swap mark alone.
        const YouthResult r = YouthAction(25);
        EXPECT_EQ(Texts(a), (std::vector<std::string>{question, "Dorostenec musí být na posledním místě v sestavě."}));
        EXPECT_EQ(r.dismissed, 0);
        EXPECT_FALSE(r.clearSwapMark);
        EXPECT_EQ(SquadSize(Game().WorkTeam), 26);
    }
    {
        // This block continues with the squad the refusal left untouched, and the next block
        // relies on the 25 players left here.
        ScriptedAnswerer a;
        a.answer("Ukončit");
        const YouthResult r = YouthAction(26);
        EXPECT_EQ(Texts(a), std::vector<std::string>{question});
        EXPECT_EQ(r.dismissed, 26);
        EXPECT_TRUE(r.clearSwapMark);
        EXPECT_EQ(SquadSize(Game().WorkTeam), 25);
        // The freed slot must equal the blank player in full, so that nothing of the dismissed
        // youth remains for the next one to take it.
        EXPECT_EQ(Game().WorkTeam.Players[26], Game().BlankTeam.Players[0]);
    }
    {
        // "Povolat" on a youth row calls up.
        ScriptedAnswerer a;
        a.answer("Povolat");
        YouthDialogAnswers("B", 3);
        // Row 25 holds a youth, so the question comes first, unlike with a senior row. The
        // newcomer goes into slot 26, which the dismissal above has freed.
        EXPECT_EQ(YouthAction(25).calledUp, 26);
    }
    // Another club: the friendlies dialog.
    Show(2, "jinytymd");
    // The list of opened screens keeps growing across actions, so the earlier openings are dropped
    // before checking for this one.
    OpenedScreens().clear();
    EXPECT_TRUE(YouthAction(3).friendlies);
    EXPECT_EQ(OpenedScreens(), std::vector<std::string>{"Tpratelf"});
}

TEST(YouthDialog, Confirm) {
    ScriptedAnswerer a;
    EXPECT_FALSE(ConfirmYouthDialog("B", 0));
    EXPECT_FALSE(ConfirmYouthDialog("", 3));
    EXPECT_TRUE(ConfirmYouthDialog("U", 1));
    // Each of the two incomplete forms gives this message once; the accepted form adds none.
    EXPECT_EQ(Texts(a), (std::vector<std::string>(2, "Musíte vyplnit jak post hráče, tak délku zkoušky.")));
}

// ---------------------------------------------------------------------------
// Lending out

namespace {

void OffersDialog(int row) {
    RegisterScreen("Thostnabf", [row] {
        // Leaving the dialog's state untouched counts as cancelling. Rows count from 1, so row 1
        // is the first offer.
        if (row < 1) return;
        LoanDialogs().Tag = 0;
        LoanDialogs().Row = row;
    });
}

// Clubs 2..T all at skill s (their eleven average s).
void OthersAt(int s, int T = 16) {
    // Starts at club 2 to leave the user's own squad as it was. T has to match the league's size,
    // which is why the two-club test passes 2.
    for (int c = 2; c <= T; ++c)
        for (int k = 1; k <= 22; ++k) Player(c, k).FS = Player(c, k).TS = s;
}

}  // namespace

TEST(Lending, ChecksChain) {
    struct Case {
        const char* label;
        std::function<void()> setup;
        std::vector<std::string> messages;
    } cases[] = {
        {"youth, listed and injured: no injury message",
         [] {
             // Makes him a youth on trial. He is injured as well, but the injury message is held
             // back once another check has failed.
             Player(1, 14).Value = 20;
             Player(1, 14).Injury = 3;
             auto& e = Game().LeagueTeams[1].SaleList[1];
             e.Player = Player(1, 14).Name;
         },
         {"Nemůžete poslat na hostování dorostence.",
          "Tento hráč je umístěn na trhu, není možné jej poslat na hostování."}},
        {"five lent out: the limit first, the others still run",
         [] {
             // A negative Value with a positive ContractYears marks a player the club has lent
             // out; with a negative ContractYears the same Value marks a borrowed one, as the
             // borrowing limits test uses it.
             for (int k : {12, 17, 18, 19, 22}) {
                 Player(1, k).Value = -3;
                 Player(1, k).ContractYears = 2;
             }
             Player(1, 14).LoanMatchesLeft = 2;
         },
         {"Nemůžete poslat na hostování více jak pět hráčů.", "Tento hráč na hostování je."}},
        {"injured, all else clear", [] { Player(1, 14).Injury = 2; },
         {"Tento hráč je v současné době zraněn, žádný tým nyní nebude mít zájem o jeho hostování."}},
        {"in a purchase of the user's key and an exchange",
         [] {
             // A purchase is stored with the buying club, here club 6, and names the seller by
             // key. The check therefore has to look through other clubs' lists for this player's
             // name.
             auto& e = Game().LeagueTeams[6].Purchases[1];
             e.Club = "club1";
             e.Player = Player(1, 14).Name;
             e.Status = 1;
             Game().LeagueTeams[2].Exchanges[1].TheirPlayer = Player(1, 14).Name;
         },
         {"O prodeji tohoto hráče jednáte s některým týmem.", "Tento hráč je součástí výměnné transakce s jiným týmem."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SquadLeague();
        ScriptedAnswerer a;
        // Has to run between building the league, which would wipe it, and Show, which puts the
        // club on the screen.
        c.setup();
        Show(1, "vastym");
        // A copy of the whole team, so a refused loan is shown to change no field at all and not
        // just the player's.
        const Ttym before = Game().WorkTeam;
        EXPECT_FALSE(LoanAction(14).done);
        EXPECT_EQ(Texts(a), c.messages);
        EXPECT_EQ(Game().WorkTeam, before);
        // The location marker must be back at its resting value on the refused paths too, not just
        // after a completed loan.
        EXPECT_EQ(CrashLocation(), "NORM");
    }
    // A reserve goalkeeper with one other senior keeper behind and a youth
    // keeper in goal: 2 - 1 = 1.
    SquadLeague();
    Player(1, 1).Value = 30;
    ScriptedAnswerer a;
    Show(1, "vastym");
    // Slot 12 is the bench keeper. The youth in goal does not count as cover, so sending this one
    // away would leave a single senior keeper.
    LoanAction(12);
    EXPECT_EQ(Texts(a), std::vector<std::string>{"Váš tým si nemůže dovolit poslat tohoto hráče na hostování, nemá "
                                                 "dostatek náhradníků na tomto postu."});
}

// Which clubs want him and on what terms: the eleven within 2 of him, the
// base share by the gap to the lender's eleven, the length by his role.
TEST(Lending, OffersSharesAndLengths) {
    struct Case {
        int round;
        int otherSkill;      // every other club's skill
        int clubSkill14;     // club 2's defenders-of-his-position skill in the eleven (Z)
        std::string length;  // of club 2's offer
    } cases[] = {
        // R = 30. Role 1 (he is above their midfielders + 1): half = 15.
        {1, 40, 30, "15 záp."},
        // Role 2 (within 1): 3 x 30 div 4 = 22.
        {1, 40, 44, "22 záp."},
        // Role 3 (below): the rest of the season.
        {1, 40, 47, "30 záp."},
        // Round 7: half 9 is below 10, so roles 1 and 2 get 22 - 6 = 16, role 3 24.
        {7, 40, 30, "16 záp."},
        {7, 40, 44, "16 záp."},
        {7, 40, 47, "24 záp."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + "/" + c.length);
        SquadLeague();
        Game().LeagueRound = c.round;
        // At 40 the other clubs are 5 away from his 45 and make no offer, so club 2's is the first
        // row. Club 2 is overwritten just below, so this call must come first.
        OthersAt(c.otherSkill);
        Player(1, 14).FS = Player(1, 14).TS = 45;  // a = 45
        // Slots 6 to 9 are club 2's midfielders, and their level against his 45 sets his role:
        // above 30 + 1 is role 1, within 1 of 44 is role 2, below 47 is role 3.
        for (int k : {6, 7, 8, 9}) Player(2, k).FS = Player(2, k).TS = c.clubSkill14;
        // Club 2's eleven must stay within 2 of him: the others at 46.
        for (int k : {1, 2, 3, 4, 5, 10, 11}) Player(2, k).FS = Player(2, k).TS = 46 + (c.clubSkill14 < 44 ? 10 : 0);
        ScriptedAnswerer a;
        OffersDialog(0);
        Show(1, "vastym");
        std::vector<std::array<std::string, 3>> rows;
        // Takes the place of the handler registered above. It copies the offers while the dialog
        // is open and picks none, which ends the action as a cancel.
        RegisterScreen("Thostnabf", [&rows] { rows = LoanDialogs().nabidka; });
        EXPECT_FALSE(LoanAction(14).done);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0][0], "Klub 2");
        EXPECT_EQ(rows[0][2], c.length);
        EXPECT_TRUE(Texts(a).empty()) << "a cancelled offers dialog ends silently";
    }
    // The share drops in steps as the gap grows: 100 up to 2, then 90, 70 and 50, and 40 from 11
    // on. A gap of -50 still gives 100, but -51 falls straight to 40.
    EXPECT_EQ(LendingBaseShare(2), 100);
    EXPECT_EQ(LendingBaseShare(-50), 100);
    EXPECT_EQ(LendingBaseShare(-51), 40);
    EXPECT_EQ(LendingBaseShare(4), 90);
    EXPECT_EQ(LendingBaseShare(7), 70);
    EXPECT_EQ(LendingBaseShare(10), 50);
    EXPECT_EQ(LendingBaseShare(11), 40);
}

TEST(Lending, ElevenLimitIsTwoAboveTheRealAverage) {
    for (int skill : {43, 42}) {
        SCOPED_TRACE(skill);
        SquadLeague(2);
        OthersAt(skill, 2);
        // Lifts the average by a fraction, which an average cut to a whole number would lose: (22
        // x 43 + 1) / 22 = 43.05.
        Player(2, 1).TS = skill + 1;  // eleven sum / 22 = skill + 1/22
        Player(1, 14).FS = 45;
        // With 43 the limit is 43.05 + 2 = 45.05, so his 45 passes; against an average cut to 43
        // he would sit exactly on the limit. With 42 it is 44.05, and his (45 + 46) / 2 = 45.5 is
        // too high.
        Player(1, 14).TS = skill == 43 ? 45 : 46;  // a = 45 (2 above 43.05) or 45.5 (2.5 above 42.05)
        ScriptedAnswerer a;
        Show(1, "vastym");
        // A start value that no result can match: if the dialog never opens, it stays 99 and the
        // check for one offer fails.
        std::size_t offers = 99;
        RegisterScreen("Thostnabf", [&offers] { offers = LoanDialogs().nabidka.size(); });
        LoanAction(14);
        if (skill == 43) EXPECT_EQ(offers, 1u);
        else EXPECT_EQ(Texts(a), std::vector<std::string>{"Žádný tým nemá zájem o hostování tohoto hráče."});
    }
}

TEST(Lending, FeeLimitAndPlaceholder) {
    // 0 asks for exactly the highest fee the club accepts, 1 for one euro more.
    for (int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        SquadLeague();
        OthersAt(44);
        Player(1, 14).FS = Player(1, 14).TS = 45;
        Player(1, 14).Value = 900000;
        Player(1, 14).Wage = 20000;
        ScriptedAnswerer a;
        OffersDialog(1);
        Show(1, "vastym");
        // Clubs 2..16 at 44 want him; the first offer's terms.
        std::array<std::string, 3> row;
        RegisterScreen("Thostnabf", [&row] {
            row = LoanDialogs().nabidka[0];
            LoanDialogs().Tag = 0;
            LoanDialogs().Row = 1;
        });
        // Club 2's midfield (44) is within 1 of him: role 2, 3 x 30 div 4 = 22 matches.
        const int L = 22, R = 30;
        // A third of his value, scaled by the part of the season he is away: 900000 / 3 x 22 / 30
        // = 220000.
        const long long limit = (long long)(900000 / 3.0 * L / R);
        a.amount(limit + extra);
        const LoanResult r = LoanAction(14);
        EXPECT_EQ(row[2], "22 záp.");
        // The share is read from the offer and not fixed here, so the wage checks below follow
        // whatever share the club proposed.
        const int S = std::stoi(row[1]);
        if (extra == 1) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(Texts(a), (std::vector<std::string>{
                                    "Nyní zadáte, kolik žádáte za hostování tohoto hráče po dobu 22 zápasů.", "#amount",
                                    "Tým nesouhlasí s navrhovanou sumou.", "Hostování se neuskuteční."}));
            continue;
        }
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.partner, 2);
        const auto texts = Texts(a);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[2], "Tým souhlasí s navrhovanou sumou.");
        EXPECT_EQ(texts[3], "Váš tým posílá hráče na hostování do klubu Klub 2 po dobu 22 zápasů. Měsíčně Vám bude tým "
                            "splácet " +
                                FormatThousands(std::to_string(20000 * S / 100)) +
                                "€ z platu hráče, k tomu Vám jednorázově zaplatí " +
                                FormatThousands(std::to_string(limit)) + "€.");
        // The lender keeps an entry in the same slot, so the squad's numbering stays intact. Value
        // -2 marks the entry in the user's squad and -1 the one in the other club's; borrowing
        // uses the same two codes.
        const Thrac& ph = Game().WorkTeam.Players[14];
        EXPECT_EQ(ph.Value, -2);
        EXPECT_EQ(ph.Nationality.str(), "  ?");
        // The loan's length is written as an injury and as matches unavailable, so the placeholder
        // counts as out of play for exactly that long.
        EXPECT_EQ(int(ph.Injury), 22);
        EXPECT_EQ(int(ph.MatchesUnavailable), 22);
        EXPECT_EQ(ph.ContractYears, 2);
        // The borrower takes whole tenths of the wage. With a share of 80 it pays 8 x 20000 / 10 =
        // 16000 and the lender keeps 4000, so the two parts add up to the full wage.
        EXPECT_EQ(ph.Wage, 20000 - (S / 10) * 20000 / 10);
        const Thrac& copy = Game().LeagueTeams[2].Players[23];
        EXPECT_EQ(copy.Name, ph.Name);
        EXPECT_EQ(copy.Value, -1);
        // For the borrower the contract field holds the loan's length as a negative number, which
        // sets it apart from real contract years.
        EXPECT_EQ(copy.ContractYears, -22);
        EXPECT_EQ(copy.Wage, (S / 10) * 20000 / 10);
        // The user's team exists both as WorkTeam and in LeagueTeams, and both have to receive the
        // fee or the two would drift apart.
        EXPECT_EQ(Game().WorkTeam.Money, 100000000 + limit);
        EXPECT_EQ(Game().LeagueTeams[1].Money, 100000000 + limit);
        EXPECT_EQ(Game().LeagueTeams[2].Money, 100000000 - limit);
        // The placeholder's row: the borrower in the value column, the length as contract.
        EXPECT_EQ(SquadGridRow(Game().WorkTeam, 14, "vastym").cells[13], "22 záp.");
        EXPECT_EQ(CrashLocation(), "NORM");
    }
}

TEST(Lending, CancelledAmount) {
    SquadLeague();
    OthersAt(44);
    Player(1, 14).FS = Player(1, 14).TS = 45;
    ScriptedAnswerer a;
    OffersDialog(1);
    // An amount of -1 stands for closing the input. The loan ends there, without the other club
    // being asked about a fee.
    a.amount(-1);
    Show(1, "vastym");
    EXPECT_FALSE(LoanAction(14).done);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"Nyní zadáte, kolik žádáte za hostování tohoto hráče po dobu 22 zápasů.",
                                                  "#amount", "Hostování se neuskuteční."}));
}

// ---------------------------------------------------------------------------
// Borrowing

namespace {

void TermsDialog(int share, int length) {
    RegisterScreen("Thostf", [share, length] {
        auto& d = LoanDialogs();
        // The lengths on offer depend on the rounds left, so the wanted one is found by its text.
        // If it is not listed, the dialog's own choice stays.
        for (int i = 0; i < int(d.CBdelka.size()); ++i)
            if (d.CBdelka[std::size_t(i)] == std::to_string(length)) d.CBdelkaIndex = i;
        // The wage list goes in steps of ten percent, so the index is the share divided by 10: 100
        // gives 10, 90 gives 9.
        d.CBplat = share / 10;
    });
}

const char* kAgree = "Tým souhlasí s uvolněním tohoto hráče na hostování do Vašeho týmu, nyní musíte upřesnit detaily.";

}  // namespace

TEST(Borrowing, LengthsAndFee) {
    // Lengths run from 10 in steps of 5, and the rounds left close the list: 11 rounds give 10 and
    // 11, while exactly 10 rounds give a single entry, not two equal ones.
    EXPECT_EQ(BorrowingLengths(30), (std::vector<int>{10, 15, 20, 25, 30}));
    EXPECT_EQ(BorrowingLengths(11), (std::vector<int>{10, 11}));
    EXPECT_EQ(BorrowingLengths(10), (std::vector<int>{10}));
    // The same rule as for lending, in whole thousands: 1234567 / 3 x 10 / 30 is about 137174,
    // which becomes 137000.
    EXPECT_EQ(BorrowingFee(1234567, 10, 30), 137000);
    // The further he is below the club's eleven, the less of his wage the user must take over. A
    // negative gap falls to the lowest share too.
    EXPECT_EQ(BorrowingMinimumShare(3), 100);
    EXPECT_EQ(BorrowingMinimumShare(11), 40);
    EXPECT_EQ(BorrowingMinimumShare(-1), 40);
    EXPECT_EQ(BorrowingMinimumShare(6), 80);
}

// The lending club's answer and the user's money after "Ano".
TEST(Borrowing, AnswerTermsAndMoney) {
    struct Case {
        const char* label;
        int slot;
        int skill;         // the player's FS and TS (club 2's others are at 40)
        int share;         // the terms' share
        // An offset from the exact fee: 0 leaves the user just enough money, -1 leaves one euro
        // too little.
        long long money;   // the user's money less the fee
        std::vector<std::string> head;  // the first messages
        bool done;
    } cases[] = {
        {"a reserve 1 below the eleven", 17, 39, 100, 0, {kAgree}, true},
        {"a substitute must be 2 below", 13, 39, 100, 0, {"Tým nemá zájem poslat tohoto hráče na hostování."}, false},
        {"a substitute 2 below", 13, 38, 100, 0, {kAgree}, true},
        {"a starter never", 3, 30, 100, 0, {"Tým nemá zájem poslat tohoto hráče na hostování."}, false},
        {"a share below the minimum", 17, 39, 90, 0, {kAgree, "Tým nesouhlasí s Vaší nabídkou. Hostování se neuskuteční."}, false},
        {"a fee one euro above the money", 17, 39, 100, -1, {kAgree, "#fee", "Nemáte dost peněz, hostování se neuskuteční."}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SquadLeague();
        OthersAt(40);
        // The slot sets how easily he is let go: up to 11 he starts, 13 is on the bench and 17 is
        // a reserve. At 39 the gap is 2 x 40 - 2 x 39 = 2, for which the whole wage is the
        // minimum, so 90 is refused.
        Player(2, c.slot).FS = Player(2, c.slot).TS = c.skill;
        Player(2, c.slot).Value = 1234567;
        Player(2, c.slot).Wage = 30000;
        const int F = BorrowingFee(1234567, 10, 30);
        // Set on the league's record because club 2 is the team about to be shown; the user's
        // money is read from here, not from WorkTeam.
        Game().LeagueTeams[1].Money = F + c.money;
        Player(1, 1).FS = Player(1, 1).TS = 60;  // the user's eleven not far below
        ScriptedAnswerer a;
        a.answer("OK");
        a.answer("Ano");
        TermsDialog(c.share, 10);
        Show(2, "jinytymd");
        const LoanResult r = LoanAction(c.slot);
        EXPECT_EQ(r.done, c.done);
        auto texts = Texts(a);
        // The proposal spells out the terms, so it is reduced to a mark; the closing message
        // checks the amounts instead.
        for (auto& t : texts)
            if (t.rfind("Tým souhlasí s Vaším návrhem.", 0) == 0) t = "#fee";
        // Only the opening messages are compared. Taking the smaller size keeps resize from adding
        // empty texts when there are fewer messages than expected.
        texts.resize(std::min(texts.size(), c.head.size()));
        EXPECT_EQ(texts, c.head);
        if (!c.done) {
            EXPECT_EQ(Game().LeagueTeams[1].Money, F + c.money);
            continue;
        }
        EXPECT_EQ(Game().LeagueTeams[1].Money, 0);
        // WorkTeam is the lending club here, so it gains what the user pays: the roles are the
        // reverse of the lending tests.
        EXPECT_EQ(Game().WorkTeam.Money, 100000000 + F);
        const Thrac& copy = Game().LeagueTeams[1].Players[r.userSlot];
        EXPECT_EQ(r.userSlot, 23);
        // The codes swap places compared with lending: the borrowed copy now sits in the user's
        // squad and gets -2, the lender's placeholder -1.
        EXPECT_EQ(copy.Value, -2);
        EXPECT_EQ(copy.ContractYears, -10);
        EXPECT_EQ(copy.Wage, 30000);
        const Thrac& ph = Game().WorkTeam.Players[c.slot];
        EXPECT_EQ(ph.Value, -1);
        EXPECT_EQ(int(ph.Injury), 10);
        // The user pays the whole wage at a share of 100, so nothing is left for the lender.
        EXPECT_EQ(ph.Wage, 0);
        EXPECT_EQ(a.messages().back().text,
                  "Tým posílá hráče do Vašeho týmu na hostování po dobu 10 zápasů. Měsíčně budete z platu hráče splácet "
                  "30,000€, navíc týmu jednorázově zaplatíte 137,000€.");
    }
}

TEST(Borrowing, LimitsAndOtherLeague) {
    SquadLeague();
    OthersAt(40);
    Player(1, 1).FS = Player(1, 1).TS = 60;
    // Four borrowed players of either kind allow a fifth; five do not, and the
    // other-league limit is then not tested.
    for (int k = 18; k <= 21; ++k) Player(1, k).LoanMatchesLeft = 5;
    Player(2, 17).FS = Player(2, 17).TS = 39;  // a reserve 1 below his club's eleven
    ScriptedAnswerer a;
    // This mode shows a club from another league, where the lower limit of three applies; the four
    // loans set up above already exceed it.
    Show(2, "jinytymv");
    LoanAction(17);
    ASSERT_FALSE(a.messages().empty());
    EXPECT_EQ(a.messages()[0].text, "Nemůžete vzít na hostování více jak tři hráče z jiné ligy.");
    a.clear();
    // The same player and the same four loans, but as a club of the user's own league: the limit
    // of three no longer applies and a fifth loan is still allowed.
    Game().TeamScreenMode = "jinytymd";
    LoanAction(17);
    EXPECT_EQ(Texts(a).front(), kAgree);
    a.clear();
    // A fifth borrowed player, marked this time by Value and a negative ContractYears instead of
    // LoanMatchesLeft. Both kinds add up to the limit of five.
    Player(1, 22).Value = -3;
    Player(1, 22).ContractYears = -4;
    LoanAction(17);
    EXPECT_EQ(Texts(a).front(), "Nemůžete vzít na hostování více jak pět hráčů.");
    EXPECT_EQ(Texts(a).size(), 1u);
}

TEST(Borrowing, FromAnotherLeague) {
    SquadLeague();
    auto& g = Game();
    // A second league the lender belongs to (not the last of Leagues).
    g.Leagues.setLength(4);
    // The copy is given its own key and economy level below, so that index 2 can be told apart
    // from the user's league at index 1.
    g.Leagues[2] = g.Leagues[1];
    g.Leagues[2].Key = "oth1";
    g.Leagues[2].EconomyLevel = 2;
    g.Leagues[3] = g.Leagues[1];
    g.Leagues[3].Key = "jine";
    g.LeagueCount = 3;
    OthersAt(40);
    Player(1, 1).FS = Player(1, 1).TS = 60;
    Show(2, "jinytymv");
    // Changed after Show, which has just put club 2 in WorkTeam. From here on the shown team is a
    // club that is not among the user's league clubs.
    g.WorkTeam.Key = "abroad";
    g.WorkTeam.ShortName = "Cizinec";
    // The lender's league is found by this key; its index in Leagues, 2, is what the borrowed
    // player stores in LoanFromLeague.
    g.TeamScreenLeague = "oth1";
    g.WorkTeam.Players[17].FS = g.WorkTeam.Players[17].TS = 39;
    g.WorkTeam.Players[17].Value = 600000;
    ScriptedAnswerer a;
    a.answer("OK");
    a.answer("Ano");
    // d = 2 x 40 - 78 = 2: only the whole wage is accepted.
    TermsDialog(100, 15);
    FixedSeedScope seed(2);
    const LoanResult r = LoanAction(17);
    ASSERT_TRUE(r.done);
    const Thrac& copy = g.LeagueTeams[1].Players[r.userSlot];
    // A loan from abroad is recorded in the player's own LoanFrom fields: the club's name, key and
    // league, and the matches left.
    EXPECT_EQ(copy.LoanFromClubName.str(), "Cizinec");
    EXPECT_EQ(int(copy.LoanFromLeague), 2);
    EXPECT_EQ(copy.LoanFromClub.str(), "abroad");
    EXPECT_EQ(int(copy.LoanMatchesLeft), 15);
    EXPECT_EQ(int(copy.PriceLevel), 2);
    EXPECT_GE(copy.Form, 5);
    EXPECT_LE(copy.Form, 15);
    // Positive here, while a loan inside the league stores the length as a negative number.
    EXPECT_EQ(copy.ContractYears, 15);
    // The wage is worked out anew from his skills instead of being a share of what the lender
    // paid.
    EXPECT_EQ(copy.Wage, PlayerWage(39, 39, 2, 0));
    EXPECT_EQ(copy.History[1].Club[1].str(), "Cizinec");
    // He keeps his real value; the -2 mark is for loans within the league.
    EXPECT_EQ(copy.Value, 600000);
    // The lender keeps the player himself in the slot, with his value unchanged, and records just
    // the borrowing club and the matches left.
    const Thrac& lent = g.WorkTeam.Players[17];
    EXPECT_EQ(lent.LoanedToClub.str(), "K1");
    EXPECT_EQ(int(lent.LoanMatchesLeft), 15);
    EXPECT_EQ(lent.Value, 600000);
}
