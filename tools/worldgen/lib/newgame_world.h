#pragma once
// The generated world as the new-game files need it, read back from the files
// the earlier steps wrote (leagues, league information, team files, nations,
// European countries, cup places). Reading the files rather than the earlier
// steps' data keeps these steps bound only to the file formats.
#include <string>
#include <vector>

namespace worldgen {

struct FilePlayer {
    std::string name, position, nationality;
    int age = 0, fs = 0, ts = 0;
};
struct FileClub {
    std::string key, name, shortName, stadium, code;
    int capacity = 0, level = 0;
    std::vector<FilePlayer> players;
    int strength() const;  // (sum of FS + TS over the first eleven) div 22
};
struct FileLeague {
    std::string name, key, code, upper, lower, countryName;
    int teamCount = 0, meetings = 0, economy = 0;
    std::vector<FileClub> clubs;
};
struct FileNation {
    std::string code, name;
    int strength = 0;  // average of the four figures
};
struct FileWorld {
    std::vector<FileLeague> leagues;  // in list order; the last is "jine"
    std::vector<FileNation> nations;
    std::vector<std::string> european;  // oet
    bool isEuropean(const std::string& code) const;
    bool hasLeague(const std::string& code) const;  // leagues but the last
    const FileNation* nation(const std::string& code) const;
};

// Reads the world below a program folder (real path). Raises tlv::GameError
// (IoError, ConvertError ...) on a missing or damaged file.
FileWorld ReadGeneratedWorld(const std::string& root);

}  // namespace worldgen
