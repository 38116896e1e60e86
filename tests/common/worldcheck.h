#pragma once
// Helpers of the tests that damage a copy of the generated world and run the
// checker over it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/scrambled.h"

namespace tlvtest {

// True when a failure of the rule (its name starts the line) contains text.
inline bool Mentions(const std::vector<std::string>& failures, const std::string& rule, const std::string& text) {
    return std::any_of(failures.begin(), failures.end(), [&](const std::string& f) {
        return f.rfind(rule, 0) == 0 && f.find(text) != std::string::npos;
    });
}

// Copies the folders of the generated world below `from` (the programs stay
// behind) into `to`.
inline void CopyWorldFolders(const std::string& from, const std::string& to) {
    for (const auto& e : std::filesystem::directory_iterator(from))
        if (e.is_directory())
            std::filesystem::copy(e.path(), to + "/" + e.path().filename().string(), std::filesystem::copy_options::recursive);
}

// Rewrites a generated league's team file with the clubs given, in the
// generator's layout: a header line, then per club the marker "+" and the
// club record.
inline void WriteTeamFile(const std::string& path, const std::vector<tlv::Ttym>& clubs) {
    tlv::ScrambledWriter head;
    head.WriteLine(".");
    std::string bytes = head.take();
    for (const auto& c : clubs) {
        tlv::ScrambledWriter w;
        w.WriteLine(c.Key.str());
        w.WriteLine(c.Name.str());
        w.WriteLine(c.ShortName.str());
        w.WriteLine(c.StadiumName.str());
        w.WriteInt(c.Capacity);
        w.WriteLine(c.CountryCode.str());
        w.WriteByte(c.Level);
        w.WriteByte(c.playerCount());
        for (int s = 1; s <= c.playerCount(); ++s) {
            const auto& p = c.Players[s];
            w.WriteLine(p.Name.str());
            w.WriteLine(p.Position.str());
            w.WriteLine(p.Nationality.str());
            w.WriteByte(p.Age);
            w.WriteByte(p.FS);
            w.WriteByte(p.TS);
        }
        bytes += '+';
        bytes += w.bytes();
    }
    tlv::WriteFileAtomically(path, bytes);
}
}  // namespace tlvtest
