// The main menu's definition "data\items.dat": six columns of 4, 7, 7, 3, 5
// and 4 pictures, so that every command of the main menu is reachable. The
// pictures it names are drawn into the menu picture archive by the picture
// step, which takes their names from StandardMenuDefinition().
#include <QFile>
#include <set>

#include "shell/mainmenu_items.h"
#include "world/pictures.h"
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
    // Every picture the menu names is in the menu archive and decodes.
    const std::string archive = ctx.path("stream\\menu");
    std::set<std::string> names;
    for (const auto& item : def.Top) {
        names.insert(item.Normal);
        names.insert(item.Hover);
        for (const auto& [normal, hover] : item.Subs) {
            names.insert(normal);
            names.insert(hover);
        }
    }
    for (const char* e : {"m_nominace.gif", "m_nominace_over.gif", "m_nominace_soupere.gif", "m_nominace_soupere_over.gif",
                          "m_ms.gif", "m_ms_over.gif", "m_me.gif", "m_me_over.gif", "m_me_nic.gif", "m_me_nic1.gif"})
        names.insert(e);
    for (const std::string& n : names) {
        QByteArray bytes;
        if (!tlv::ReadArchiveEntry(archive, n, bytes)) {
            ctx.fail("stream\\menu lacks " + n);
            continue;
        }
        if (tlv::DecodePicture(bytes, tlv::KindOfName(n), n).isNull()) ctx.fail("stream\\menu: " + n + " does not decode");
    }
});

}  // namespace
