/*
 * Gives its owner an engine with a single state, the looping idle animation, which no transition
 * leaves.
 */
#include "enemies/shop_master.h"

#include "behaviour/common_packages.h"

namespace AI::Actor {

FSM::EnginePtr shopMaster::create(Monster& owner) { return build(owner, &shopMaster::setup); }

void shopMaster::setup() { root().addState(new CommonPackage::Animation(zald::ani::kIdle, true), true); }

}  // namespace AI::Actor
