/*
 * Takes the hero to another region through a gate placed on the map. Warp::create looks up the
 * table entry, loads the picture, fills in the destination and adds the engine for the warp's
 * kind. In each engine a waiting state answers WARP_ENTERED by passing to a request state, which
 * turns to the running region and then leaves. The kinds differ in what opens the gate and in how
 * the region is asked.
 */
#include "level/objects/warp.h"

#include "behaviour/common_packages.h"
#include "framework/body_builder.h"
#include "level/region.h"
#include "player/items/inventory.h"
#include "save/region_clear_results.h"
#include "tables/region_info.h"

namespace AI::WarpAI {
namespace {

namespace ani = zald::ani;

// Asks the region once; the warp then does nothing more for this visit.
class RequestState : public FSM::StateOf<Warp> {
 public:
  RequestState() { addNormalTransition(FSM::kLeave); }

  // Leaves even when no region is running, so such a request is dropped and not kept for later.
  void update(float) final {
    if (Region* region = Region::running()) request(*region);
    onTransition();
  }

 private:
  virtual void request(Region& region) = 0;
};

class RequestChangeRegion : public RequestState {
  void request(Region& region) override { region.requestMoveNextRegion(owner().getTargetRegion()); }
};

// Leaves it to the region flow, which plays the scene effect first.
template <Message kRequest>
class RequestWithSceneEffect : public RequestState {
  void request(Region& region) override {
    const Warp& warp = owner();
    // The values carry no names, so their order is what the receiver has to go by: target, effect,
    // move type.
    region.send(kRequest,
                zald::makeValueVector(warp.getTargetRegion(), warp.getSceneEffect(), warp.getMoveType()));
  }
};
using RequestChangeRegionWithSceneEffect = RequestWithSceneEffect<Message::CHANGE_REGION>;
using Request_MoveResultScene_WithSceneEffect = RequestWithSceneEffect<Message::MOVE_RESULT_SCENE>;

// A shortcut stays dark until the region before its target has been cleared.
struct WaitState : FSM::StateOf<Warp> {
  void onEnter() override {
    Warp& warp = owner();
    if (warp.getMoveType() != RegionMoveType::kShortcut) return warp.runAniRepeat(ani::kIdle);

    const int before = common::RegionInfo::getLastRegionIdx(warp.getTargetRegion());
    if (zald::Inventory::GetRegionClearData(before).ID != common::RegionIdx::kNone) return;
    warp.runAniOnce(ani::kSleep);
    // Box2D reports no contacts for an inactive body, so a touch goes unnoticed while the shortcut
    // is dark.
    warp.setActiveB2Body(false);
  }
};

struct OpenState : FSM::StateOf<Warp> {
  void onEnter() override { owner().runAniOnce(ani::kIdle); }
};

// The index counts within parent, so wait has to be a child of that same parent.
void addRequestOnEntering(FSM::Package& parent, FSM::State* wait, RequestState* request) {
  wait->addEventTransition(parent.addState(request)->index(), Message::WARP_ENTERED);
}

struct MoveRegion {
  static FSM::EnginePtr create(Warp& warp) {
    auto engine = std::make_unique<FSM::Engine>(&warp);
    auto* wait = engine->root().addState(new CommonPackage::Animation(ani::kIdle, true), true);
    addRequestOnEntering(engine->root(), wait, new RequestChangeRegion);
    return engine;
  }
};

// The first state has no transition for WARP_ENTERED, so stepping in before TRIGGER arrives has no
// effect. OpenState then starts the idle animation and lets the hero through.
struct MoveRegionWhenZoneClear {
  static FSM::EnginePtr create(Warp& warp) {
    auto engine = std::make_unique<FSM::Engine>(&warp);
    auto* shut = engine->root().addState(new FSM::State, true);
    auto* open = engine->root().addState(new OpenState);
    shut->addEventTransition(open->index(), Message::TRIGGER);
    addRequestOnEntering(engine->root(), open, new RequestChangeRegionWithSceneEffect);
    return engine;
  }
};

struct MoveRegionWithSceneEffect {
  static FSM::EnginePtr create(Warp& warp) {
    auto engine = std::make_unique<FSM::Engine>(&warp);
    auto* wait = engine->root().addState(new WaitState, true);
    addRequestOnEntering(engine->root(), wait, new RequestChangeRegionWithSceneEffect);
    return engine;
  }

  static FSM::EnginePtr create_SaveRegionClearDataAndMoveToResultScene_withSceneEffect(Warp& warp) {
    auto engine = std::make_unique<FSM::Engine>(&warp);
    auto* shine = engine->root().addState(new CommonPackage::Animation(ani::kIdle, true), true);
    // Waiting and requesting both happen inside the animation package, so the gate goes on shining
    // meanwhile. The request is therefore added to shine and not to the root.
    auto* wait = shine->addState(new FSM::State, true);
    addRequestOnEntering(*shine, wait, new Request_MoveResultScene_WithSceneEffect);
    return engine;
  }
};

FSM::EnginePtr createEngine(Warp& warp) {
  switch (warp.getKind()) {
    case Warp::Kind::kInstant: return MoveRegion::create(warp);
    case Warp::Kind::kAfterTrigger: return MoveRegionWhenZoneClear::create(warp);
    case Warp::Kind::kToResult:
      return MoveRegionWithSceneEffect::create_SaveRegionClearDataAndMoveToResultScene_withSceneEffect(warp);
    case Warp::Kind::kWithSceneEffect: return MoveRegionWithSceneEffect::create(warp);
  }
  return nullptr;
}

}  // namespace
}  // namespace AI::WarpAI

Warp* Warp::create(Vec2 mapPosition, const MapObject& placed) {
  const auto info = common::warpInfoTable::get(placed.getInt("idx"));
  // An unknown idx gives no warp, and neither does a picture that fails to load, so the caller
  // must be ready for null.
  if (!info) return nullptr;
  auto* warp = makeNode<Warp>(info);
  if (!warp->load(warp, info->animation, false)) return nullptr;

  // Has to follow load, which supplies the view; initPhysics sizes the body from the same view.
  warp->setContentSize(warp->getViewContentSize());
  warp->setPosition(mapPosition + placed.getPosition());
  // The destination comes from the map, the effect and move type from the table, so one table
  // entry can serve gates to different regions.
  warp->initData(placed.getInt("targetRegion"), info->data["sceneEffect"].asEnum<SceneEffect>(),
                 info->data["moveType"].asEnum<RegionMoveType>());
  warp->setTag(gameNodeTag::WARP);
  warp->initPhysics();
  warp->addEngine(AI::WarpAI::createEngine(*warp));
  return warp;
}

void Warp::initData(int targetRegion, SceneEffect sceneEffect, RegionMoveType moveType) {
  targetRegion_ = targetRegion;
  sceneEffect_ = sceneEffect;
  moveType_ = moveType;
}

void Warp::initPhysics() {
  // A sensor reports overlaps without blocking, so the hero can walk into the gate.
  zald::BodyBuilder(*this, {.type = b2_staticBody})
      .area(info_->bodyShape, info_->bodyRect, getViewContentSize(),
            {.filter = Filters::kGateArea, .sensor = true});
}

void Warp::onEnter() {
  zaldB2Node::onEnter();
  scheduleUpdate();
}

void Warp::onExit() {
  unscheduleUpdate();
  zaldB2Node::onExit();
}
