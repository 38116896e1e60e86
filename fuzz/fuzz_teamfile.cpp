// A team file from any bytes, read as the new game reads a league's file:
// the header, then marker and team record after marker and team record. Every team it accepts
// can be saved: its save form writes and reads back the same.
#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/gamestate.h"
#include "world/teamcache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Init();
    tlv::TeamFileText text(fuzz::Bytes(data, size), "fuzz input");
    try {
        text.ReadLine();  // the header
    } catch (const tlv::GameError&) {
        return 0;
    }
    for (int record = 0; record < 30 && text.Pos < text.text().size(); ++record) {
        tlv::Ttym team;
        const std::size_t before = text.Pos;
        try {
            if (text.ReadChar() != '+') return 0;
            team = text.ReadTeamRecord();
        } catch (const tlv::GameError&) {
            return 0;
        }
        FUZZ_CHECK(text.Pos > before && text.Pos <= text.text().size());
        fuzz::Accepted();
        for (bool full : {false, true}) {
            tlv::ScrambledWriter w;
            tlv::WriteTeam(w, team, full);
            tlv::ScrambledReader r(w.bytes());
            const tlv::Ttym back = tlv::ReadTeam(r, full);
            FUZZ_CHECK(!r.pastEnd());
            tlv::ScrambledWriter again;
            tlv::WriteTeam(again, back, full);
            FUZZ_CHECK(again.bytes() == w.bytes());
        }
    }
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) { fuzz::CopySeeds(dir, fuzz::WorldFiles("update\\tymy", ".tlv")); }
