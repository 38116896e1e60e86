/*
 * Turns the stored menu definition into a menu of six columns and tracks which picture each item
 * holds. The file's bytes pass through one field list, shared by reading and writing, and come out
 * as a checked definition. Build spreads it over an array indexed by tag, and has to run first
 * because the other methods skip items that do not exist. Mouse moves and clicks then change flags
 * and picture names in that array; drawing is left to the screen.
 */
#include "shell/mainmenu_items.h"

#include <QFile>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "world/savegame_io.h"

namespace tlv {
namespace {

// A damaged menu definition: the error names the file and what stopped it.
[[noreturn]] void Damaged(const std::string& what) {
    throw GameError(std::string("Poškozený soubor ") + MenuItemsFile + ": " + what);
}

// The definition's field list, both ways.
template <class Io>
void StoredMenu(Io& io, MenuDefinition& def) {
    // The same calls read or write depending on Io, so their order is the file format. The header
    // and the number after it are written as "." and 0, and their values are dropped on reading.
    std::string header = ".";
    io.S(header);
    int32_t ignored = 0;
    io.I(ignored);
    int32_t n = int32_t(def.Top.size());
    io.I(n);
    if constexpr (Io::reading) {
        // Checked before the resize: a negative count cast to size_t would become a huge size.
        if (n < 0 || n > 6) Damaged(std::to_string(n) + " položek");
        def.Top.resize(std::size_t(n));
    }
    // The format stores all top items with their counts first and the sub-items afterwards, so the
    // counts must be kept for the second pass.
    std::vector<int32_t> counts;
    for (auto& item : def.Top) {
        io.S(item.Normal);
        io.S(item.Hover);
        int32_t m = int32_t(item.Subs.size());
        io.I(m);
        counts.push_back(m);
    }
    for (std::size_t i = 0; i < def.Top.size(); ++i) {
        auto& subs = def.Top[i].Subs;
        if constexpr (Io::reading) {
            // Nine is the limit because the tag is 10 x column + row: a tenth item in column 1
            // would get 20 and run into the second column's tens.
            if (counts[i] < 0 || counts[i] > 9)
                Damaged("sloupec " + std::to_string(i + 1) + " má " + std::to_string(counts[i]) + " podpoložek");
            subs.resize(std::size_t(counts[i]));
        }
        for (auto& [normal, hover] : subs) {
            io.S(normal);
            io.S(hover);
        }
    }
}

}  // namespace

MenuDefinition ParseMenuDefinition(const std::string& bytes) {
    MenuDefinition def;
    SaveReader r(bytes);
    try {
        StoredMenu(r, def);
    } catch (const SaveFileError& e) {
        // Read errors leave as the same GameError as a wrong count, so callers have one kind of
        // damage to handle.
        Damaged(e.what());
    }
    // The field list accepts 0 to 6 top items, but the menu needs exactly six. Testing this first
    // also makes the access to Top[5] below valid.
    if (def.Top.size() != 6) Damaged("menu musí mít 6 položek, má " + std::to_string(def.Top.size()));
    if (def.Top[5].Subs.size() != 4)
        Damaged("šestá položka menu musí mít 4 podpoložky, má " + std::to_string(def.Top[5].Subs.size()));
    return def;
}

std::string WriteMenuDefinition(const MenuDefinition& def) {
    SaveWriter w;
    // The shared field list takes a changeable reference because it also reads, so a const
    // definition has to be copied.
    MenuDefinition copy = def;
    StoredMenu(w, copy);
    return w.take();
}

MenuDefinition LoadMenuDefinition() {
    QFile f(QString::fromStdString(ResolvePath(MenuItemsFile)));
    if (!f.open(QIODevice::ReadOnly)) throw IoError(std::string("Soubor nelze otevřít: ") + MenuItemsFile);
    QByteArray all = f.readAll();
    // The size is passed along because the bytes may contain zeros, which would otherwise end the
    // string early.
    return ParseMenuDefinition(std::string(all.constData(), std::size_t(all.size())));
}

MenuDefinition StandardMenuDefinition() {
    // "m_hra" becomes "m_hra.gif" and "m_hra_over.gif".
    auto pair = [](const std::string& base) { return std::make_pair(base + ".gif", base + "_over.gif"); };
    const std::vector<std::pair<std::string, std::vector<std::string>>> columns = {
        {"m_hra", {"m_nastaveni", "m_autori", "m_ulozit", "m_konec"}},
        {"m_klub", {"m_mujtym", "m_jinetymy", "m_stadion", "m_domacitrh", "m_svetovytrh", "m_hledani", "m_kariera"}},
        {"m_statistiky", {"m_tabulka", "m_strelci", "m_brankari", "m_znamky", "m_allstars", "m_prestupy", "m_navstevnost"}},
        {"m_zapasy", {"m_rozpis", "m_program", "m_pratelaky"}},
        {"m_pohary", {"m_narodnipohar", "m_ligamistru", "m_evropskaliga", "m_superpohar", "m_pohartlv"}},
        {"m_repre", {"m_repre_zapasy", "m_nominace_nic", "m_nominace_soupere_nic", "m_ms_nic"}},
    };
    MenuDefinition def;
    for (const auto& [top, subs] : columns) {
        MenuDefinition::Item item;
        std::tie(item.Normal, item.Hover) = pair(top);
        for (const auto& s : subs) item.Subs.push_back(pair(s));
        def.Top.push_back(std::move(item));
    }
    // The national items' pictures are chosen at run time; the definition
    // names their "nothing due" pictures, whose highlight is "..._nic1.gif".
    for (int j = 1; j <= 3; ++j) {
        auto& s = def.Top[5].Subs[std::size_t(j)];
        // Drops the four characters of ".gif" and adds "1.gif": "m_ms_nic.gif" gives
        // "m_ms_nic1.gif". It replaces the "_over" name set by the loop above.
        s.second = s.first.substr(0, s.first.size() - 4) + "1.gif";
    }
    return def;
}

// ---- the menu's state ---------------------------------------------------------------

void PictureMenu::Load(TMenuPic& item, const std::string& picture) {
    // Records the name and counts the load; no picture data is touched here.
    item.Loaded = picture;
    ++loads_;
}

void PictureMenu::Build(const MenuDefinition& def, PictureSizer sizer) {
    items_ = {};
    loads_ = 0;
    const int n = int(def.Top.size());
    items_[0].Exists = false;  // the root is created but never shown
    items_[0].SubCount = n;
    for (int i = 1; i <= n && i <= 6; ++i) {
        auto& it = items_[std::size_t(i)];
        const auto& d = def.Top[std::size_t(i - 1)];
        it.Tag = i;
        it.Exists = true;
        it.Visible = true;
        it.NormalPicture = d.Normal;
        it.HoverPicture = d.Hover;
        it.SubCount = int(d.Subs.size());
        // The sixth column may hold at most four items, since tag 64 is the last place in the
        // array. ParseMenuDefinition enforces this; a definition built by hand must keep to it.
        for (int j = 1; j <= it.SubCount && j <= 9; ++j) {
            auto& sub = items_[std::size_t(10 * i + j)];
            sub.Tag = 10 * i + j;
            sub.Exists = true;
            sub.Visible = false;
            sub.NormalPicture = d.Subs[std::size_t(j - 1)].first;
            sub.HoverPicture = d.Subs[std::size_t(j - 1)].second;
        }
    }
    // Layout: the row of top items from (8, 38), each column below its item.
    for (int i = 1; i <= n && i <= 6; ++i) {
        auto& it = items_[std::size_t(i)];
        Load(it, it.NormalPicture);
        PictureSize sz = sizer(it.NormalPicture);
        it.Width = sz.Width;
        it.Height = sz.Height;
        it.Top = 38;
        // Each item starts where its left neighbour ends: if the first is 100 wide, the second
        // starts at 108.
        it.Left = i == 1 ? 8 : items_[std::size_t(i - 1)].Left + items_[std::size_t(i - 1)].Width;
        for (int j = 1; j <= it.SubCount && j <= 9; ++j) {
            auto& sub = items_[std::size_t(10 * i + j)];
            sub.Left = it.Left - 1;
            Load(sub, sub.NormalPicture);
            PictureSize ss = sizer(sub.NormalPicture);
            sub.Width = ss.Width;
            sub.Height = ss.Height;
            const auto& above = j == 1 ? it : items_[std::size_t(10 * i + j - 1)];
            // With a top item 20 high, the first sub-item starts at 38 + 20 - 1 = 57, and the next
            // is placed from that one in the same way.
            sub.Top = above.Top + above.Height - 1;
            // Width and height stay after the release, so the layout holds while the column is
            // closed.
            Release(sub);
        }
    }
}

std::vector<int> PictureMenu::ExistingTags() const {
    std::vector<int> tags;
    for (int t = 1; t <= 64; ++t)
        if (items_[std::size_t(t)].Exists) tags.push_back(t);
    return tags;
}

void PictureMenu::ItemSel(int t) {
    for (int k : ExistingTags()) {
        auto& it = items_[std::size_t(k)];
        // Acts on a change of state alone, so repeated mouse moves over one item do not load its
        // picture again.
        if (k == t && !it.Hovered) {
            Load(it, it.HoverPicture);
            it.Hovered = true;
        } else if (k != t && it.Hovered) {
            Load(it, it.NormalPicture);
            it.Hovered = false;
        }
    }
    // Over a sub-item the columns stay as they are: moving from item 2 to 23 keeps the second
    // column open.
    if (t < 1 || t > 6) return;
    for (int i = 1; i <= 6; ++i) {
        if (!items_[std::size_t(i)].Exists) continue;
        for (int j = 1; j <= items_[std::size_t(i)].SubCount && j <= 9; ++j) {
            auto& sub = items_[std::size_t(10 * i + j)];
            // Loaded when the column opens, before Visible is set; the other columns are hidden
            // and released.
            if (i == t && !sub.Visible) Load(sub, sub.NormalPicture);
            sub.Visible = i == t;
            if (i != t) Release(sub);
        }
    }
}

void PictureMenu::CloseOnMouseMove() {
    for (int k : ExistingTags()) {
        auto& it = items_[std::size_t(k)];
        if (it.Hovered) {
            Load(it, it.NormalPicture);
            it.Hovered = false;
        }
        // Tags above 10 are sub-items, so the top row stays visible.
        if (k > 10) it.Visible = false;
    }
}

void PictureMenu::CollapseMenu() {
    // Must come before the release: it loads the normal picture into a highlighted sub-item, which
    // would otherwise stay loaded.
    CloseOnMouseMove();
    for (int k : ExistingTags())
        if (k > 10) Release(items_[std::size_t(k)]);
}

void PictureMenu::UpdateNationalMenuPictures(bool nominationDue, bool tournamentNominated, const std::string& code) {
    auto set = [&](int tag, const char* normal, const char* hover) {
        if (!Exists(tag)) return;
        items_[std::size_t(tag)].NormalPicture = normal;
        items_[std::size_t(tag)].HoverPicture = hover;
    };
    if (nominationDue) set(62, "m_nominace.gif", "m_nominace_over.gif");
    else set(62, "m_nominace_nic.gif", "m_nominace_nic1.gif");
    if (tournamentNominated) set(63, "m_nominace_soupere.gif", "m_nominace_soupere_over.gif");
    else set(63, "m_nominace_soupere_nic.gif", "m_nominace_soupere_nic1.gif");
    // The letter m selects the finals' pictures, s the "ms" set and e the "me" set, with s winning
    // over e. A code with m and e but no s gives "m_me.gif". With neither s nor e, item 64 keeps
    // the names it had.
    const bool finals = code.find('m') != std::string::npos;
    const bool world = code.find('s') != std::string::npos;
    const bool euro = code.find('e') != std::string::npos;
    if (finals) {
        if (world) set(64, "m_ms.gif", "m_ms_over.gif");
        else if (euro) set(64, "m_me.gif", "m_me_over.gif");
    } else {
        if (world) set(64, "m_ms_nic.gif", "m_ms_nic1.gif");
        else if (euro) set(64, "m_me_nic.gif", "m_me_nic1.gif");
    }
    for (int tag = 62; tag <= 64; ++tag)
        if (Exists(tag)) Load(items_[std::size_t(tag)], items_[std::size_t(tag)].NormalPicture);
}

}  // namespace tlv
