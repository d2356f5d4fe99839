/*
 * Plays the tally on the result board at a set pace and then waits for the player. The scene adds
 * the board and the engine; the states reach the board by its tag and only decide when it shows
 * the next thing, while the board keeps the counts. The end of the tally and a DIE message both
 * lead to a state that completes the board, and another DIE there leads on to the next region.
 */
#include "scenes/result_scene.h"

#include "framework/sound.h"
#include "framework/steps.h"
#include "level/transition_scenes.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "player/items/inventory.h"
#include "scenes/result_board.h"

namespace AI::resultAI {
namespace {

constexpr float kPictureSeconds = 0.1f;

// Looks the board up at each call. The cast relies on that tag belonging to a ResultBoard among
// the scene's children.
class BoardState : public FSM::StateOf<resultScene> {
 protected:
  ResultBoard& board() const {
    return static_cast<ResultBoard&>(*owner().getChildByTag(ResultBoard::kPanelTag));
  }
};

// A package that is done once its last child has left.
class CheckChildStateIsNull : public FSM::Package {
 public:
  void update(float dt) override {
    // Checked before the child runs, so a child that leaves during one update ends the package at
    // the next.
    if (!currentChild()) return onTransition();
    Package::update(dt);
  }
};

// The first enemy has a second to itself; the others follow in a rattle.
class ShowEnemyState : public FSM::Stepped<BoardState> {
  FSM::Steps steps() override {
    constexpr float kFirstEnemySeconds = 1;

    // With no enemies the steps end here, without a sound or a picture.
    if (!board().hasEnemyLeft()) co_return;  // phase 0
    co_await FSM::nextUpdate();              // phase 1
    showEnemy(true);
    co_await FSM::nextUpdate();  // phase 2
    // A lone enemy needs no pause for followers.
    if (!board().hasEnemyLeft()) co_return;

    co_await FSM::moreThan(kFirstEnemySeconds);  // phase 3
    // Added to the second before it, so the second enemy comes after a little over 1.1 seconds.
    co_await FSM::moreThan(kPictureSeconds);     // phase 4
    while (board().hasEnemyLeft()) {
      showEnemy(false);
      co_await FSM::moreThan(kPictureSeconds);  // phase 4
    }
    co_await FSM::nextUpdate();  // phase 5, in which the state leaves
  }

  void showEnemy(bool asPortrait) {
    playFX(Sound::fx_Damaged_01);
    board().showEnemy(asPortrait);
  }
};

// Shows a hit about every tenth of a second. A flawless run passes through the loop once, as the
// board then counts a single picture.
class ShowPlayerState : public FSM::Stepped<BoardState> {
  bool startsOnEnter() const override { return true; }

  FSM::Steps steps() override {
    co_await FSM::moreThan(kPictureSeconds);  // phase 0
    while (board().hasPlayerLeft()) {
      playFX(board().isFlawless() ? Sound::fx_PowerUp_03 : Sound::fx_Damaged_01);
      board().showPlayer();
      co_await FSM::moreThan(kPictureSeconds);  // phase 0
    }
    co_await FSM::nextUpdate();  // phase 1, in which the state leaves
  }
};

class ScoreBounceState : public BoardState {
 public:
  void update(float /*dt*/) override {
    board().bounceScore();
    playFX(Sound::fx_Damaged_01);
    onTransition();
  }
};

// The coins may be asked for here and again in JustViewState; the board pays them only once.
class CoinViewState : public BoardState {
 public:
  void update(float /*dt*/) override {
    board().grantCoins();
    onTransition();
  }
};

// Shows at once whatever the tally has not come to, and from the next update on waits to be left.
class JustViewState : public BoardState {
 public:
  // Makes each entry complete the board anew.
  void onEnter() override { shown_ = false; }

  void update(float dt) override {
    if (std::exchange(shown_, true)) return State::update(dt);
    while (board().hasEnemyLeft()) board().showEnemy();
    while (board().hasPlayerLeft()) board().showPlayer();
    // After a full tally the loops above find nothing left and this call does nothing; after a
    // skip they catch up, and the coins come from the complete score.
    board().grantCoins();
  }

 private:
  bool shown_ = false;
};

class resultViewProcess : public FSM::Engine {
 public:
  explicit resultViewProcess(resultScene* scene) : Engine(scene) {
    // Both enums number the children in the order of the addState calls, and the transitions rely
    // on it.
    enum RootChild { kTallyAndWait, kGoNext };
    enum ViewChild { kTally, kJustView };

    auto* tallyAndWait = root().addState(new CheckChildStateIsNull, true);
    root().addState(new GoNextRegionState);
    tallyAndWait->addNormalTransition(kGoNext);

    auto* tally = tallyAndWait->addState(new CheckChildStateIsNull, true);
    auto* justView = tallyAndWait->addState(new JustViewState);
    tally->addNormalTransition(kJustView);
    tally->addEventTransition(kJustView, Message::DIE);
    // Leaves the package without a child, which it takes as its end, and so the root moves on to
    // kGoNext.
    justView->addEventTransition(FSM::kLeave, Message::DIE);

    setupTally(*tally);
  }

 private:
  // Lines up the showing states with bare states between them that only wait: one second, one
  // second, then half a second before the coins.
  static void setupTally(FSM::Package& tally) {
    enum Child { kEnemies, kAfterEnemies, kPlayer, kAfterPlayer, kBounce, kAfterBounce, kCoins };

    tally.addState(new ShowEnemyState, true)->addNormalTransition(kAfterEnemies);
    tally.addState(new FSM::State)->addTimerTransition(kPlayer, 1);
    tally.addState(new ShowPlayerState)->addNormalTransition(kAfterPlayer);
    tally.addState(new FSM::State)->addTimerTransition(kBounce, 1);
    tally.addState(new ScoreBounceState)->addNormalTransition(kAfterBounce);
    tally.addState(new FSM::State)->addTimerTransition(kCoins, 0.5f);
    // Leaving empties the tally, which then ends and hands over to kJustView.
    tally.addState(new CoinViewState)->addNormalTransition(FSM::kLeave);
  }
};

}  // namespace
}  // namespace AI::resultAI

resultScene::resultScene(int clearedRegion, int nextRegion)
    : clearedRegion(clearedRegion), nextRegion(nextRegion) {
  addChild(makeNode<ColorLayer>(kBlack));
  addChild(makeNode<ResultBoard>(zald::Inventory::getIndexesOfDeathEnemy(),
                                 zald::Inventory::getPlayerDamagedCount()));
  addEngine(std::make_unique<AI::resultAI::resultViewProcess>(this));
}

void resultScene::onEnter() {
  DrivenScene::onEnter();
  common::zaldSound::stopBGM();
  // Key and touch make the same request; what it brings about depends on the state that the engine
  // is in.
  listenForSpace([this] { requestSkip(); });
  listenForTouch([this] { requestSkip(); });
}

void resultScene::update(float dt) {
  DrivenScene::update(dt);
  common::zaldSound::update_forCounter(0);
}

// The cleared region is saved here and not during the tally, before the next one is put in place.
void resultScene::updateForNext() {
  zald::Inventory::SaveRegionClearData(clearedRegion);
  director().replaceScene(zald::loadingSceneWithDownStairEffect::create(nextRegion));
}
