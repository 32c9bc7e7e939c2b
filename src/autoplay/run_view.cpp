/*
 * Takes a flat snapshot of the run on a scene's map layer and compares two such snapshots. ReadRun
 * copies plain values, so a view can be kept and set against a later one after the layer has moved
 * on. Equality goes through one shared list of fields.
 */
#include "autoplay/run_view.h"

#include <tuple>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "state/info.h"

namespace dd {
namespace {

// Ties references, without copying, so the result must not outlive `v`. A field added to RunView
// has to be added here too, or a change in it leaves two views equal.
auto Fields(const RunView& v) {
  return std::tie(v.level, v.area, v.hero, v.hp, v.maxHp, v.mp, v.maxMp, v.atk, v.def, v.luk,
                  v.squaresMoved, v.trackLength, v.totalScore, v.runMoney, v.moneyGained,
                  v.monsterHp, v.monsterKind, v.atGoal, v.inBattle, v.inPub, v.popupOpen,
                  v.chestWaiting, v.battleResultShown, v.reelsSpinning, v.actionRunning,
                  v.resultShown, v.bossKilled, v.diceBusy);
}

}  // namespace

bool RunView::operator==(const RunView& other) const {
  return Fields(*this) == Fields(other);
}

std::optional<RunView> ReadRun(Scene& scene) {
  const MapLayer* layer = MapLayer::Of(scene);
  if (!layer) return std::nullopt;
  const RunState& run = layer->run;
  RunView view;
  view.level = run.dungeonLevel;
  view.area = g_Info.dungeonArea;
  view.hero = ActiveCharacter(run, g_Info);
  // With no hero on the layer these five figures stay 0, while the maxima below still come from
  // the run.
  if (const PlayerState* hero = layer->hero) {
    view.hp = hero->hp;
    view.mp = hero->mp;
    view.atk = hero->atk;
    view.def = hero->def;
    view.luk = hero->luk;
  }
  view.maxHp = run.maxHp;
  view.maxMp = run.maxMp;
  view.squaresMoved = run.squaresMoved;
  view.trackLength = run.trackLength;
  view.totalScore = run.totalScore;
  view.runMoney = run.runMoney;
  view.moneyGained = run.moneyGained;
  // Outside battle both monster fields keep their 0, so they cannot make two views differ.
  if (run.inBattle) {
    const MonsterSnapshot monster = layer->MonsterFields();
    view.monsterHp = monster.hp;
    view.monsterKind = monster.kind;
  }
  view.atGoal = run.atGoal;
  view.inBattle = run.inBattle;
  view.inPub = run.inPub;
  view.popupOpen = run.popupOpen;
  view.chestWaiting = run.chestWaiting;
  view.battleResultShown = run.battleResultShown;
  view.reelsSpinning = run.reelsSpinning;
  view.actionRunning = run.actionRunning;
  view.resultShown = run.resultShown;
  view.bossKilled = run.bossKilled;
  view.diceBusy = run.diceBusy;
  return view;
}

}  // namespace dd
