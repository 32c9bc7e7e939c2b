/*
 * Shows what a touched slot holds and what the character's stats come to. A touch clears the last
 * selection, then fills one panel for the bag item, one for the worn item, or both, and marks
 * their slots. The panel buttons carry a tag from which the action handlers find the item again.
 * The stats are worked out from g_Info and the store, not from the items on screen, so a change
 * has to be written to the store before ShowStats can show it.
 */
#include <cstdio>
#include <iterator>
#include <string>

#include "characters/inventory_stats.h"
#include "inventory/item_values.h"
#include "inventory/scene_inven.h"
#include "platform/services.h"
#include "state/game_sound.h"
#include "state/info.h"
#include "state/saturating.h"

namespace dd {
namespace {

constexpr const char* kButtonSheet = "img_itembtn_small(81x36).png";
// The sheet stacks its four buttons in rows 36 high, so each cell starts 36 below the one before.
constexpr Rect kEquipCell{0, 0, 81, 36};
constexpr Rect kIntensifyCell{0, 36, 81, 36};
constexpr Rect kSellCell{0, 72, 81, 36};
constexpr Rect kUnequipCell{0, 108, 81, 36};
constexpr float kButtonGap = 3;

// Where the lines of a panel start; the worn panel sits further left within its box.
struct PanelColumns {
  float name, lines, icon, value, buttonsX;
};
// The values follow the order of the fields. In both panels the sale value starts 30 to the right
// of the coin.
constexpr PanelColumns kBagColumns{30, 35, 40, 70, 180};
constexpr PanelColumns kWornColumns{15, 20, 20, 50, 160};
constexpr float kButtonsY = 86;

Label* AddLine(Node* panel, const std::string& text, const char* font, float size, Vec2 place) {
  auto label = Label::Create(text, font, size);
  // Anchored at its lower left corner, a line starts at the given place whatever its length. The
  // panel owns the label; the returned pointer is for colouring or scaling it.
  label->SetAnchorPoint({0, 0});
  label->SetPosition(place);
  return panel->AddChild(std::move(label));
}

// One stat on the panel: the format takes a single int, value picks the field of PlayerStats to
// print, and the bonus shares the height of place.
struct StatLine {
  const char* format;
  int PlayerStats::*value;
  Vec2 place;
  float bonusX;
};

std::string Format(const char* format, int value) {
  // The longest text, such as "LUK : -2147483648", needs 18 characters with its end mark, so 32
  // leaves room.
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// The highlights hang on two different parents and are removed from each; the panels themselves
// stay and only lose their contents. It also runs when nothing is selected, as on the first touch.
void SceneInven::ClearSelection() {
  board_->RemoveChildByTag(kWornHighlightTag);
  bagGrid_->RemoveChildByTag(kBagHighlightTag);
  bagPanel_->RemoveAllChildren();
  wornPanel_->RemoveAllChildren();
}

void SceneInven::SelectInvenSlot(Node* button) {
  PlayEffect("se_push_btn.wav");
  if (popupOpen_) return;
  ClearSelection();
  // An empty slot gives neither item, so touching one simply closes the open panels.
  const Selection selection = SelectionFor(Records(), button->Tag());
  if (selection.bag) ShowPanel(bagPanel_, static_cast<ItemEquipment&>(*selection.bag), false);
  if (selection.worn) ShowPanel(wornPanel_, static_cast<ItemEquipment&>(*selection.worn), true);
}

// Only adds to the panel, so ClearSelection must have run first or the lines would pile up on the
// old ones.
void SceneInven::ShowPanel(Node* panel, const ItemEquipment& item, bool worn) {
  auto highlight = Sprite::Create("img_item_select(76x76).png");
  highlight->SetPosition(SlotPlace(item.slot));
  if (worn) {
    board_->AddChild(std::move(highlight), 2, kWornHighlightTag);
  } else {
    // The mark of a bag item hangs on the grid, so it follows the picture when the bag is dragged.
    bagGrid_->AddChild(std::move(highlight), 2, kBagHighlightTag);
  }

  const PanelColumns& at = worn ? kWornColumns : kBagColumns;
  const PanelTexts texts = PanelTextsOf(item);
  Label* name = AddLine(panel, texts.name, "Tonburi", 13, {at.name, 146});
  name->SetScale(0.9f, 1.4f);
  const NameColour colour = NameColourOf(item.state);
  name->SetColor({static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                  static_cast<std::uint8_t>(colour.b)});
  AddLine(panel, texts.baseStat, "Arial", 15, {at.lines, 126});
  AddLine(panel, texts.option, "Arial", 13, {at.lines, 106});
  AddLine(panel, texts.steps, "Arial", 13, {at.lines, 86});
  auto icon = Sprite::Create("img_money.png");
  icon->SetScale(0.5f);
  icon->SetAnchorPoint({0, 0});
  icon->SetPosition(at.icon, 26);
  panel->AddChild(std::move(icon));
  AddLine(panel, texts.saleValue, "Arial", 15, {at.value, 26});

  // The item's slot for a worn item, its tag for a bag one, so each button finds it again.
  const int tag = worn ? item.slot : item.slot - kFirstBagPosition;
  // Bag position 11 gives tag 7, while worn slot 102 keeps 102; SlotOfTag tells the two ranges
  // apart.
  auto button = [tag](Rect cell, MenuCallback callback) {
    auto item = MenuItem::Create(Picture(kButtonSheet, cell), Picture(), std::move(callback));
    item->SetTag(tag);
    return item;
  };
  // The order of adding is the order from the top, and PanelButtons hands the buttons out in the
  // same order.
  auto menu = Menu::Create();
  if (worn) {
    menu->AddItem(button(kUnequipCell, [this](Node* sender) { Unequip(sender); }));
  } else {
    menu->AddItem(button(kEquipCell, [this](Node* sender) { Equip(sender); }));
  }
  menu->AddItem(button(kIntensifyCell, [this](Node* sender) { IntensificationNotice(sender); }));
  menu->AddItem(button(kSellCell, [this](Node* sender) { ItemSell(sender); }));
  menu->AlignItemsVerticallyWithPadding(kButtonGap);
  menu->SetPosition(at.buttonsX, kButtonsY);
  panel->AddChild(std::move(menu));
}

// A null or empty panel gives an empty list; texts and the coin are skipped because they are not
// menus.
std::vector<MenuItem*> SceneInven::PanelButtons(Node* panel) const {
  std::vector<MenuItem*> buttons;
  if (!panel) return buttons;
  for (const auto& child : panel->Children()) {
    if (!dynamic_cast<Menu*>(child.get())) continue;
    for (const auto& item : child->Children()) {
      if (auto* button = dynamic_cast<MenuItem*>(item.get())) buttons.push_back(button);
    }
  }
  return buttons;
}

// Saves the equipment only; the gold is written by GoBack.
void SceneInven::SaveState() {
  dd::SaveState(*Platform().store, Records(), Character());
}

void SceneInven::SetPlayerInfo() {
  // Saving comes first because the stats below are read back from the store.
  SaveState();
  ShowStats();
}

// Shows without saving: at set-up the items have just been read, and after a sale Sell has already
// written the change.
void SceneInven::SetPlayerInfoFirst() {
  ShowStats();
}

void SceneInven::ShowStats() {
  // The lines are made anew each time, so the old ones have to go first.
  statsPanel_->RemoveAllChildren();
  statsView_ = BuildInventoryStats(g_Info, *Platform().store);
  const PlayerStats& s = statsView_;
  const StatLine values[] = {
      {"ATK : %d", &PlayerStats::atk, {50, 74}, 168},
      {"DEF : %d", &PlayerStats::def, {50, 47}, 168},
      {"LUK : %d", &PlayerStats::luk, {50, 20}, 168},
      {"HP : %d", &PlayerStats::hp, {266, 74}, 364},
      {"MP : %d", &PlayerStats::mp, {266, 47}, 364},
      {"CON : %d", &PlayerStats::con, {266, 20}, 364},
  };
  // Matched to values by index, so a change of order must be made in both lists. One HP addend is
  // widened to long long so that the inner sum cannot overflow before SaturatingAdd limits it:
  // 2,000,000,000 and 500,000,000 already exceed an int. CON has no bonus and shows "(+0)".
  const int bonuses[] = {
      s.atkTreasureBonus,
      s.defTreasureBonus,
      SaturatingAdd(s.lukTreasureBonus, s.lukPubBonus),
      SaturatingAdd(s.hpTreasureBonus, static_cast<long long>(s.hpRubyBonus) + s.hpPubBonus),
      s.mpTreasureBonus,
      0,
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    AddLine(statsPanel_, Format(values[i].format, s.*values[i].value), "Arial", 20,
            values[i].place);
    Label* bonus = AddLine(statsPanel_, Format("(+%d)", bonuses[i]), "Arial", 20,
                           {values[i].bonusX, values[i].place.y});
    bonus->SetColor({0, 255, 0});
  }
}

}  // namespace dd
