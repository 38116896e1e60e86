/*
 * Keeps the table of screen printers and writes their output to standard output. Static ScreenView
 * objects fill the table, and the command finds a printer there by name. The printers then pass
 * their text through the helpers here, which all end in PrintLine, so the line format is decided
 * in one place.
 */
#include "screenview.h"

#include <cstdio>
#include <map>

#include "competitions/tables.h"

namespace dev {

namespace {

struct Entry {
    std::string usage;
    ScreenPrinter printer = nullptr;
};

// A static inside the function is built on first use, so ScreenView objects in other source files
// can register whatever the order of static initialisation.
std::map<std::string, Entry>& Printers() {
    static std::map<std::string, Entry> printers;
    return printers;
}

}  // namespace

ScreenView::ScreenView(const char* name, const char* usage, ScreenPrinter printer) {
    // Registering a name again replaces its earlier entry.
    Printers()[name] = Entry{usage, printer};
}

ScreenPrinter FindScreenPrinter(const std::string& name) {
    const auto it = Printers().find(name);
    return it == Printers().end() ? nullptr : it->second.printer;
}

std::string ScreenUsages() {
    std::string out;
    for (const auto& [name, e] : Printers()) out += "  " + name + " " + e.usage + "\n";
    return out;
}

void PrintLine(const std::string& text) { std::printf("%s\n", text.c_str()); }

void PrintHeading(const std::string& heading) { PrintLine("heading: " + heading); }

namespace {
std::string Cells(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t c = 0; c < cells.size(); ++c) out += (c ? " | " : "") + cells[c];
    return out;
}
}  // namespace

void PrintHeader(const std::vector<std::string>& cells) { PrintLine("header: " + Cells(cells)); }

void PrintRow(int number, bool selected, const std::vector<std::string>& cells, const std::string& marks) {
    PrintLine("row " + std::to_string(number) + (selected ? ">" : "") + ": " + Cells(cells) +
              (marks.empty() ? "" : "   [" + marks + "]"));
}

// The lowest byte is red and is printed first: 0x00336699 becomes "996633".
std::string ColourMark(const std::string& what, uint32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return what + " " + buf;
}

void PrintTableView(const tlv::TableView& view) {
    PrintHeading(view.heading);
    PrintHeader(view.header);
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
        const tlv::TableRow& row = view.rows[r];
        std::string marks;
        const auto add = [&](const std::string& m) { marks += (marks.empty() ? "" : ", ") + m; };
        if (row.background != tlv::kScreenColour) add(ColourMark("bg", row.background));
        if (row.user) add("navy");
        // An empty marker and "---" both mean no zone to show.
        if (!row.marker.empty() && row.marker != "---") add("zone " + row.marker);
        // `selectedRow` counts from 1 and `r` from 0, hence the + 1.
        PrintRow(int(r) + 1, view.selectedRow == int(r) + 1, row.cells, marks);
    }
    PrintLine("selected: " + std::to_string(view.selectedRow));
}

void PrintButtons(const std::vector<std::string>& visible) { PrintLine("buttons: " + Cells(visible)); }

void PrintMessages(tlv::ScriptedAnswerer& answerer) {
    for (const auto& m : answerer.messages()) PrintLine("message: " + m.title + ": " + m.text);
    // Clearing lets a printer call this several times without repeating a message.
    answerer.clear();
}

}  // namespace dev
