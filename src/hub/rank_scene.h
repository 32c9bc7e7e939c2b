#pragma once

#include <array>
#include <memory>

#include "hub/dungeon_progress.h"
#include "hub/hub_touches.h"
#include "platform/engine/engine.h"

namespace dd {

// The hub between runs: the dungeon list with its stars and start buttons, the way to a run, and
// the buttons to the treasure room, the inventory, the shop and the prologue. Every visit builds
// it anew and reloads the record from the store.
class RankScene : public Layer {
 public:
  static constexpr int kRows = kDungeonLevels;

  // A scene of class "RankScene"; a hub whose set-up failed leaves it empty.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<RankScene> create();
  bool Init();
  // The store work (first launch or reload), then the hub's own state and the generator's seed.
  void InitData();
  void InitImages();

  // The call-back of every start button; the sender's tag is its row.
  void Start(Node* sender);
  void EmptyInvenCheck();
  void enterDungeon();
  void enterShop();
  void enterInven();
  void RemoveNotice();

  // The option and credits pages lie over a frozen hub until closed.
  void OptionPage();
  void CreditsPage();
  void CancelOption();
  void SoundSetting();
  void SpeedSetting();
  void CharacterReset();
  void CharacterResetDo();
  void CharacterResetCancel();

  bool TouchBegan(Vec2 point) override;
  void TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;
  void Update(float dt) override;

  // For the screen's tests and the headless runs.
  const HubTouches& Touches() const { return touches_; }
  bool EmptyInven() const { return emptyInven_; }
  Sprite* Board() const { return board_; }
  Sprite* ListPanel() const { return listPanel_; }
  // Null for a locked row.
  MenuItem* DungeonButton(int row) const;
  Sprite* RowPicture(int row) const { return rowPictures_[row]; }
  Sprite* Star(int row, int star) const { return stars_[row][star - 1]; }
  Node* BagNotice() const;
  AtlasLabel* GoldLabel() const { return goldLabel_; }
  // Null while no page is open.
  Node* PageOverlay() const;
  // The option page's picture and its menu (sound, reset, speed, top to bottom); null unless
  // the option page is open.
  Node* OptionPicture() const;
  Menu* OptionMenu() const;
  // Null unless the reset waits for its answer.
  Node* ResetConfirmation() const;

 private:
  void BuildBoard();
  void RebuildOptionPage();
  void BuildButtons();
  void BuildPortraitAndGold();
  void BuildList();
  void ShowBagNotice();
  void PlaceList();
  void CullStartButtons();
  void Act(HubButton button);
  Sprite* OpenOverlay();
  void FreezeHub(bool frozen);

  HubTouches touches_;
  ClearFlags flags_;
  bool emptyInven_ = true;

  Sprite* board_ = nullptr;
  Sprite* listPanel_ = nullptr;
  AtlasLabel* goldLabel_ = nullptr;
  std::array<MenuItem*, kRows> dungeonButtons_{};
  std::array<Sprite*, kRows> rowPictures_{};
  std::array<std::array<Sprite*, 3>, kRows> stars_{};
};

}  // namespace dd
