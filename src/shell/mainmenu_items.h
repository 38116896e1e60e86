#pragma once
// The main menu's picture menu: six pictures in a row, each dropping down a
// column of sub-pictures. Its layout comes from the menu definition
// "data\items.dat"; this file holds the definition's stored form and the
// menu's state (which item is highlighted, which column is open, which
// pictures are loaded), so that the rules run and are tested without a
// display. The screen draws what this state says.
#include <array>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace tlv {

inline constexpr const char* MenuItemsFile = "data\\items.dat";

// One picture of the menu (the index is its tag: 1..6 top items, 10 x i + j
// sub-item j of top item i).
struct TMenuPic {
    int Tag = 0;
    int SubCount = 0;           // sub-items of a top item; on the root, the top items
    std::string HoverPicture;   // archive entry of the highlighted picture
    std::string NormalPicture;  // archive entry of the normal picture
    bool Hovered = false;
    bool Exists = false;
    bool Visible = false;
    // The picture the item holds now (empty: released).
    std::string Loaded;
    // Place and size (the picture's size; an emptied picture keeps it).
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The definition as stored in "data\items.dat".
struct MenuDefinition {
    struct Item {
        std::string Normal, Hover;
        std::vector<std::pair<std::string, std::string>> Subs;  // normal, hover
    };
    std::vector<Item> Top;
};

// Reads and writes the definition (scrambled typed fields). Reading raises
// GameError when the file is damaged or does not have the six columns of
// 4, 7, 7, 3, 5 and 4 items that the main screen addresses (at most 9 in
// columns 1 to 5 and exactly 4 in the sixth).
MenuDefinition ParseMenuDefinition(const std::string& bytes);
std::string WriteMenuDefinition(const MenuDefinition& def);
MenuDefinition LoadMenuDefinition();  // from the program folder
// The definition the game ships: the sub-item counts and the pictures named.
MenuDefinition StandardMenuDefinition();

// Picture sizes, for the layout; the screen passes the archive's sizes.
struct PictureSize {
    int Width = 0, Height = 0;
};
using PictureSizer = PictureSize (*)(const std::string& entry);

class PictureMenu {
public:
    PictureMenu() = default;
    // Builds the items from the definition and lays them out: the top row
    // from (8, 38) without gaps, each column below its top item, overlapping
    // it by one pixel; sub-item pictures are released after the layout.
    void Build(const MenuDefinition& def, PictureSizer sizer);

    // Highlight on mouse move over item `tag`.
    void ItemSel(int tag);
    // The mouse moved onto the background: un-highlight, hide the columns
    // (their pictures stay loaded).
    void CloseOnMouseMove();
    // Close and release every sub-item picture.
    void CollapseMenu();
    // Pictures of items 62, 63 and 64 from the national-team state.
    void UpdateNationalMenuPictures(bool nominationDue, bool tournamentNominated, const std::string& tournamentCode);

    bool Exists(int tag) const { return tag >= 0 && tag <= 64 && items_[std::size_t(tag)].Exists; }
    const TMenuPic& Item(int tag) const { return items_.at(std::size_t(tag)); }
    int TopCount() const { return items_[0].SubCount; }
    // Tags of all existing items, top items first.
    std::vector<int> ExistingTags() const;
    // How many times a picture was loaded into an item (for the rule that an
    // item reloads only when its state changes).
    int LoadCount() const { return loads_; }

private:
    void Load(TMenuPic& item, const std::string& picture);
    void Release(TMenuPic& item) { item.Loaded.clear(); }
    std::array<TMenuPic, 65> items_{};
    int loads_ = 0;
};

}  // namespace tlv
