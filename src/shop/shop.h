#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "screen/notice_box.h"
#include "shop/shop_touches.h"

namespace dd {

class PlayerState;

// The shop between runs: consumables, the reviver and the sacred treasure box for gold, the
// level-up of the active character, its skills, and the choice of the active and waiting heroes.
// Every visit builds it anew from the record and the store.
class Shop : public Layer {
 public:
  static constexpr int kTagItemPopup = 22;
  static constexpr int kTagResultNotice = 0;  // inside the item popup
  static constexpr int kTagHolds = 1;         // inside the item popup
  static constexpr int kTagMessagePopup = 32;
  static constexpr int kTagGoldPopup = 34;
  static constexpr int kTagSkillPopup = 30;
  static constexpr int kTagOpenBox = 33;
  static constexpr int kTagMessage = 5;  // the text of any notice

  // A scene of class "Shop"; a shop whose set-up failed leaves it empty.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<Shop> create();
  bool Init();
  void InitData();
  void InitImages();
  void FontSet();

  // The item popup and the shelf.
  void OpenItemPopup(int cell);
  void BuyItem(Node* sender);
  void CancelToBuy();
  void CloseNotice();
  void noticeBoughtItem();
  void noticeNotEnoughMoney();
  void noticeNoMoreToBuy();
  void noticeNoMoreToBuyReviver();

  // The party.
  void LevelUp();
  void ChangeCharacter();
  void ChangeWaitingCharacter();
  void Skill1Upgrade();
  void Skill2Upgrade();
  void Skill3Upgrade();
  void ChaUpgarde() {}
  void NoticeClose();
  void NoticeSetClose();
  void CloseNoticeNewSkill();

  // The sacred treasure box.
  void SacredTreasureBox();
  void SacredTreasureBoxOpen(Node* sender);
  void ImageChage01(Node* icon);
  void SacredTreasureBoxOpenResult(Node* icon);
  void noticeItemFromSacredBox(int code, int amount);

  // The ways out.
  void GoBack();
  void Start();
  void enterInven();

  bool TouchBegan(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;

  // For the screen's tests and the headless runs.
  bool PopupOpen() const { return popupOpen_; }
  bool ResultNoticeOpen() const { return resultNoticeOpen_; }
  bool BoxRunning() const { return boxRunning_; }
  int ConsumablesHeldNow() const { return consumablesHeld_; }
  int TotalCon() const;
  Sprite* Board() const { return board_; }
  Node* Labels() const { return labels_; }
  Node* ItemPopup() const;
  // The text of the notice on top (a result notice, a party popup, a box prize), "" for none.
  std::string NoticeText() const;
  Node* SkillPopup() const;
  Sprite* ActivePortrait() const { return activePortrait_; }
  Sprite* WaitingPortrait() const { return waitingPortrait_; }
  Sprite* BoxIcon() const { return boxIcon_; }
  int LastRouletteIcon() const { return lastRouletteIcon_; }

 private:
  void BuildBoard();
  void BuildButtons();
  void BuildCells();
  void ShowPortraits();
  void RebuildHero();
  void AddLabel(const std::string& text, float size, Vec2 at, Vec2 anchor);
  void Act(ShopButton button);
  void FinishPartyAction();

  // A notice of one message, found again by kTagMessage, and its OK button.
  void ShowMessage(Node& parent, const NoticeSpot& spot, const std::string& text, TextAlignH align,
                   Vec2 okAt, MenuCallback onOk);
  // On the item popup, centred across it with its centre at the height given.
  void ShowResultNotice(const std::string& text, float height = 150);
  void ShowPartyNotice(const std::string& text, int tag);
  void ShowSkillLearned(int skill);
  void ShowSkillChoice();
  void ChooseSkill(int skill);
  void RemoveBoxPicture();

  ShopTouches touches_;
  std::shared_ptr<PlayerState> activeHero_;
  int consumablesHeld_ = 0;
  bool popupOpen_ = false;
  bool resultNoticeOpen_ = false;
  bool boxRunning_ = false;
  int lastRouletteIcon_ = -1;

  Sprite* board_ = nullptr;
  Node* labels_ = nullptr;
  Sprite* activePortrait_ = nullptr;
  Sprite* waitingPortrait_ = nullptr;
  Sprite* boxIcon_ = nullptr;
};

}  // namespace dd
