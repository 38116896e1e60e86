#pragma once
// The player search, without a display: the criteria of the dialog
// "Tdotazf" (one set for the whole run, kept between searches) with its
// checks, the search over every club of every league for the screen
// "Tvyhlf", its sorts and the opening of a hit's club on the team screen.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The dialog's controls, with their values at start-up.
struct SearchCriteria {
    bool fscb = true;
    int fs1 = 30, fs2 = 50;
    bool tscb = true;
    int ts1 = 30, ts2 = 50;
    bool vcb = true;
    int v1 = 18, v2 = 40;
    bool poscb = true;  // the positions switch
    bool pb = true, po = true, pz = true, pu = true;
    int ligycb = 0;      // 0 "Všechny ligy", 1 "Určitá liga"
    std::string sezlig;  // the chosen league's name
    std::vector<std::string> sezligItems;  // filled once with the leagues' names
    bool ncb = false;
    int narcb = 0;        // 0 "Nejčastější národnosti", 1 "Jiná národnost"
    std::string seznar;   // one of kSearchNationalities
    std::string jinanar;  // at most 3 characters, in capitals
    bool jcb = false;
    std::string jm;       // at most 50 characters
};
// The dialog's values, living for the run.
SearchCriteria& SearchDialog();
// Set by the dialog's OK when the criteria are valid.
bool& SearchCriteriaAccepted();
// The items of `seznar` (the last one empty).
const std::vector<std::string>& SearchNationalities();
// The dialog's show: the league list filled once per run.
void PrepareSearchDialog(SearchCriteria& c);
// Edits that tick their switches: the nationality choices tick `ncb`; the
// name ticks `jcb` while it is not empty. The other nationality is kept in
// capitals, at most 3 characters; the name at most 50.
void SetSearchNationalityChoice(SearchCriteria& c, int narcb);
void SetSearchNationality(SearchCriteria& c, const std::string& seznar);
void SetSearchOtherNationality(SearchCriteria& c, const std::string& jinanar);
void SetSearchName(SearchCriteria& c, const std::string& jm);
// OK: the hidden word in the name field turns the live match fast first;
// then every rule is checked with its message (title "Hledat hráče"). True
// when the dialog may close with the criteria accepted.
bool ConfirmSearchCriteria(const SearchCriteria& c);
inline constexpr const char* kFastMatchWord = "zelenamodrapolka";

// One hit row: name, position, nationality, age, price, FS, TS, club, league.
using SearchRow = std::array<std::string, 9>;
extern const std::array<const char*, 9> kSearchHeader;
// The search over every league (or the chosen one). Reads the European
// countries from "update\data\oet.tlv" first: a file that cannot be read
// raises the file layer's error before anything is searched. `gathering`
// runs between that read and the first club (the screen shows its busy
// screen there).
std::vector<SearchRow> SearchPlayers(const SearchCriteria& c, const std::function<void()>& gathering = {});
// "Žádný hráč nebyl nalezen.", "Byl nalezen jeden hráč.", ...
std::string SearchResultMessage(int hits);

// The grid's place for `rows` rows, the header included.
struct SearchGridBox {
    int left, top, width, height;
};
SearchGridBox SearchResultsBox(int rows);

enum class SearchSort { Quality, Price, Age };
inline constexpr int kMaxSortedHits = 1000;
// Sorts the hits stably; above 1000 hits says so (title "Seřadit hráče") and
// leaves them. True when sorted.
bool SortSearchRows(std::vector<SearchRow>& rows, SearchSort by);

// Opens the hit's club on the team screen ("Tsestf"): a club of the league
// being played from its slot (copied back afterwards), another from the team
// cache with its players priced. False when the club is not found.
bool OpenSearchHitClub(const SearchRow& row);

}  // namespace tlv
