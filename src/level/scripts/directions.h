#pragma once

#include "framework/steps.h"

class Monster;

// Stage directions that several scripts give. One that finds nobody to direct is skipped.
namespace AI::ZoneAI {

using FSM::Steps;

// The monsters that scripts direct.
enum class Role { kSoldier = 101, kCaptain = 102, kMagician = 103, kScoutShip = 104 };
using Cast = std::vector<RefPtr<Monster>>;

// The door through which a room's troops come, and the guide point from which the camera watches them.
inline constexpr char kEntranceDoor[] = "d1";
inline constexpr int kEntranceViewPoint = 1000;

// The living, in the order placed.
Cast castOf(Role role);
// The soldiers, then the magicians.
Cast troops();
RefPtr<Monster> captain();

void cameraFollows(Node* node);
// Both leave the camera standing where it arrives.
Steps panTo(int guidePoint);
Steps hurryCameraTo(Vec2 position);
Steps returnCameraToHero();
// Over when the camera is still again.
Steps cameraShake();

// Sets the actor down on a guide point and starts him along a chain.
void enterAt(Monster& actor, int guidePoint, int chain);
// The actors march in, a rank each second, side by side from guide point 1 on. The first actor walks chain 0,
// the next chain 1.
Steps enemyAction(Cast cast, int abreast);
// Over when the walker is within reach of the guide point, or has stopped short of it or beyond it.
Steps arrivalAt(RefPtr<Node> walker, int guidePoint, float reach);
Steps walkHero(int chain, int lastPoint);

// The captain names the quarry and orders the attack, and his troops answer.
Steps bossOrder();
void setOnHero(const Cast& cast);

}  // namespace AI::ZoneAI
