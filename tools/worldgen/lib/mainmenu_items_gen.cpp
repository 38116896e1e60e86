// The main menu's definition "data\items.dat": six columns of 4, 7, 7, 3, 5
// and 4 pictures, so that every command of the main menu is reachable. The
// pictures it names are drawn into the menu picture archive by the picture
// step, which takes their names from StandardMenuDefinition().
#include <QFile>

#include "shell/mainmenu_items.h"
#include "worldgen/lib/worldgen.h"

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw tlv::IoError("cannot write " + path);
}

worldgen::Step step(900, "menu items", [](worldgen::Context& ctx) {
    WriteBytes(ctx.path(tlv::MenuItemsFile), tlv::WriteMenuDefinition(tlv::StandardMenuDefinition()));
});

worldgen::Rule rule("menu items", [](worldgen::CheckContext& ctx) {
    QFile f(QString::fromStdString(ctx.path(tlv::MenuItemsFile)));
    if (!f.open(QIODevice::ReadOnly)) {
        ctx.fail(std::string(tlv::MenuItemsFile) + " is missing");
        return;
    }
    QByteArray all = f.readAll();
    // Parsing checks the six columns and the fourth item of the national column.
    tlv::MenuDefinition def = tlv::ParseMenuDefinition(std::string(all.constData(), std::size_t(all.size())));
    const std::size_t counts[] = {4, 7, 7, 3, 5, 4};
    for (std::size_t i = 0; i < 6; ++i) {
        if (def.Top[i].Subs.size() != counts[i])
            ctx.fail("column " + std::to_string(i + 1) + " has " + std::to_string(def.Top[i].Subs.size()) + " items, the menu commands need " +
                     std::to_string(counts[i]));
        if (def.Top[i].Normal.empty() || def.Top[i].Hover.empty()) ctx.fail("top item " + std::to_string(i + 1) + " names no picture");
        for (const auto& [normal, hover] : def.Top[i].Subs)
            if (normal.empty() || hover.empty()) ctx.fail("an item of column " + std::to_string(i + 1) + " names no picture");
    }
});

}  // namespace
