#pragma once
// The qualifier day ("r"): the national team of the league's country plays its
// next qualifier, the other groups of the running qualification theirs, the
// group tables and the next matchday's fixtures follow, and the clubs rest.

namespace tlv {

void PlayQualifierDay();

}  // namespace tlv
