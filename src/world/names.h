#pragma once
// Name lists, nationalities and random player names.
//
// update\jmena\<nation>jmena.tlv holds one nation's first names and surnames:
// a header line, an Integer and a line (all ignored), the first names up to a
// line "end", one ignored line, the surnames up to a line "end". The list of
// nation "jine" serves every nation without a list of its own.
//
// update\data\narodni.tlv is a data file of 6-line records: code, name and the
// four strength figures (goalkeeper, defenders, midfielders, forwards) that
// other readers take from the file themselves.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fixedtext.h"

namespace tlv {

class TJmena {
public:
    // Reads one name-list file; `path` is a logical game path such as
    // "update\jmena\czejmena.tlv" (or a real path). A file that ends before
    // either "end" line, or a list without a name, raises GameError naming
    // the file.
    explicit TJmena(const std::string& path);
    TJmena() = default;

    // FirstNames[Random(first names)] + " ," + Surnames[Random(surnames)],
    // drawn in this order from the game's generator: the stored-name form.
    // Raises GameError when a list is empty.
    std::string RandomName() const;

    // The nation key of a name-list path: the part between "jmena\" and the
    // closing "jmena.tlv", lower-cased, at most 4 characters.
    static std::string NationOfPath(std::string_view path);

    FixedText<4> Nation;
    std::vector<FixedText<64>> FirstNames;
    std::vector<FixedText<64>> Surnames;
};

// Nation key to name lists; keys lower-cased.
class NameListMap {
public:
    void Store(std::unique_ptr<TJmena> list);
    // Raises EmptyKey / KeyNotFound.
    const TJmena& Find(std::string_view nation) const;
    bool Contains(std::string_view nation) const;
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return map_.size(); }
    void Clear() { map_.clear(); }

private:
    std::map<std::string, std::unique_ptr<TJmena>> map_;
};

// Nation code (exactly as stored) to nation name.
using NationalityMap = std::map<std::string, std::string>;

// The maps of the running program, filled at start-up.
NameListMap& NameLists();
NationalityMap& Nationalities();

// Fills NameLists from every file update\jmena\*jmena.tlv below `root` (the
// program folder when empty). The files are taken in byte order of their
// names, so that of two files with the same nation key the later one wins the
// same way on every machine. No folder or no file loads nothing.
void LoadNameFiles(const std::string& root = {});
// Fills Nationalities from update\data\narodni.tlv. IoError when it is missing.
void LoadNationalities(const std::string& root = {});

// A random stored name ("First ,Surname") of the nation's list, or of the
// "jine" list when the nation has none (KeyNotFound for "jine" when neither).
std::string RandomNameForNation(std::string_view code);

// The nation's name, or "" when the code (compared exactly) is unknown.
std::string NationalityName(std::string_view code);

}  // namespace tlv
