// talvora-dev dump FILE [--bytes] [--raw]: every field of a scrambled file,
// one per line. By default every field is read as a line field (as the data
// files are: header, count, lines); --bytes reads byte fields instead; --raw
// adds each field's offset and stored bytes in hexadecimal.
#include <cstdio>
#include <string>

#include "command.h"
#include "world/scrambled.h"

namespace dev {
namespace {

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : bytes) {
        if (!s.empty()) s.push_back(' ');
        s.push_back(digits[c >> 4]);
        s.push_back(digits[c & 15]);
    }
    return s;
}

int Dump(const Args& args) {
    const Args pos = Positional(args, {});
    if (pos.size() != 1) {
        std::fprintf(stderr, "usage: talvora-dev dump FILE [--bytes] [--raw]\n");
        return 2;
    }
    const bool bytes = HasFlag(args, "--bytes");
    const bool raw = HasFlag(args, "--raw");
    const std::string data = tlv::ReadWholeFile(pos[0]);
    tlv::ScrambledReader in(data);
    while (!in.atEnd()) {
        const std::size_t start = in.position();
        std::string text = bytes ? std::to_string(in.ReadByte()) : in.ReadLine();
        if (raw) {
            std::printf("%zu\t%s\t%s\n", start, Hex(std::string_view(data).substr(start, in.position() - start)).c_str(),
                        text.c_str());
        } else {
            std::printf("%s\n", text.c_str());
        }
    }
    if (in.position() < data.size())
        std::printf("(end-of-file character at offset %zu; %zu bytes after it)\n", in.position(),
                    data.size() - in.position() - 1);
    return 0;
}

Command reg("dump", "FILE [--bytes] [--raw]: print every field of a scrambled file, one per line", &Dump);

}  // namespace
}  // namespace dev
